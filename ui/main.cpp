#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>

#include "ui/desktop/after_first_frame.h"
#include "ui/desktop/classic_look.h"
#include "ui/desktop/command_line.h"
#include "ui/desktop/platform_choice.h"
#include "ui/desktop/svg_icon.h"
#include "ui/windows/main_window.h"

int main(int argc, char* argv[]) {
  QCoreApplication::setApplicationName(QStringLiteral("Tallyfern"));
  QCoreApplication::setApplicationVersion(QStringLiteral(TALLYFERN_VERSION));
  if (const auto status = tallyfern::answerOnTerminal(argc, argv)) return *status;

  tallyfern::chooseQuietPlatform();
  QApplication app(argc, argv);
  tallyfern::pinClassicLook();
  QGuiApplication::setDesktopFileName(QStringLiteral(TALLYFERN_APP_ID));

  tallyfern::MainWindow window;
  window.show();
  // The pencil, with the version drawn for 16 pixels; every window made later shows it too.
  tallyfern::afterFirstFrame(window, [] {
    QApplication::setWindowIcon(tallyfern::svgIcon(QStringLiteral(":/icons/tallyfern.svg"),
                                                   QStringLiteral(":/icons/tallyfern-16.svg")));
  });
  return QApplication::exec();
}
