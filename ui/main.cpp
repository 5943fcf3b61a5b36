#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>

#include "ui/desktop/activation_requests.h"
#include "ui/desktop/after_first_frame.h"
#include "ui/desktop/classic_look.h"
#include "ui/desktop/command_line.h"
#include "ui/desktop/parallel_start.h"
#include "ui/desktop/platform_choice.h"
#include "ui/desktop/svg_icon.h"
#include "ui/windows/main_window.h"

int main(int argc, char* argv[]) {
  QCoreApplication::setApplicationName(QStringLiteral("Tallyfern"));
  QCoreApplication::setApplicationVersion(QStringLiteral(TALLYFERN_VERSION));
  if (const auto status = tallyfern::answerOnTerminal(argc, argv)) return *status;

  tallyfern::chooseQuietPlatform();
  tallyfern::ParallelStart parallelStart;
  QApplication app(argc, argv);
  tallyfern::askActivationOnlyWhenMeant();
  tallyfern::pinClassicLook();
  parallelStart.loadFontsWhileTheBusConnects();
  QGuiApplication::setDesktopFileName(QStringLiteral(TALLYFERN_APP_ID));

  // The pencil, with the version drawn for 16 pixels; every window made later shows it too.
  const auto setIcon = [] {
    QApplication::setWindowIcon(tallyfern::svgIcon(QStringLiteral(":/icons/tallyfern.svg"),
                                                   QStringLiteral(":/icons/tallyfern-16.svg")));
  };
  tallyfern::MainWindow window;
  // X11 takes every size an icon offers as a window is made, so there the icon comes once
  // the window is up; elsewhere the title bar draws the one size it shows, as it shows it.
  const bool drawsEverySize = QGuiApplication::platformName() == QLatin1String("xcb");
  if (!drawsEverySize) setIcon();
  window.show();
  if (drawsEverySize) tallyfern::afterFirstFrame(window, setIcon);
  return QApplication::exec();
}
