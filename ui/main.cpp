#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>

#include "ui/activation_requests.h"
#include "ui/classic_look.h"
#include "ui/command_line.h"
#include "ui/main_window.h"
#include "ui/platform_choice.h"
#include "ui/svg_icon.h"

int main(int argc, char* argv[]) {
  QCoreApplication::setApplicationName(QStringLiteral("Tallyfern"));
  QCoreApplication::setApplicationVersion(QStringLiteral(TALLYFERN_VERSION));
  if (const auto status = tallyfern::answerOnTerminal(argc, argv)) return *status;

  tallyfern::chooseQuietPlatform();
  QApplication app(argc, argv);
  tallyfern::askActivationOnlyWhenMeant();
  tallyfern::pinClassicLook();
  QGuiApplication::setDesktopFileName(QStringLiteral(TALLYFERN_APP_ID));
  // The pencil, with the version drawn for 16 pixels.
  QApplication::setWindowIcon(tallyfern::svgIcon(QStringLiteral(":/icons/tallyfern.svg"),
                                                 QStringLiteral(":/icons/tallyfern-16.svg")));

  tallyfern::MainWindow window;
  window.show();
  return QApplication::exec();
}
