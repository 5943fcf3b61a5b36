#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QStringList>
#include <QSvgRenderer>

#include "ui/classic_look.h"
#include "ui/main_window.h"
#include "ui/platform_choice.h"

namespace {

// The pencil, with a version drawn for 16 pixels that stays sharp there.
QIcon applicationIcon() {
  QIcon icon(QStringLiteral(":/icons/tallyfern.svg"));
  QPixmap small(16, 16);
  small.fill(Qt::transparent);
  QPainter painter(&small);
  QSvgRenderer(QStringLiteral(":/icons/tallyfern-16.svg")).render(&painter);
  painter.end();
  icon.addPixmap(small);
  return icon;
}

void describeCommandLine(QCommandLineParser& parser) {
  parser.setApplicationDescription(
      QStringLiteral("A desktop calculator with a paper tape and a memory list."));
  parser.addHelpOption();
  parser.addVersionOption();
}

// --help and --version answer on the terminal, where there may be no display to open.
bool asksOnlyForText(int argc, char* argv[]) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  QCommandLineParser parser;
  describeCommandLine(parser);
  parser.parse(arguments);
  return parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all")) ||
         parser.isSet(QStringLiteral("version"));
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication::setApplicationName(QStringLiteral("Tallyfern"));
  QCoreApplication::setApplicationVersion(QStringLiteral(TALLYFERN_VERSION));
  QCommandLineParser parser;
  describeCommandLine(parser);
  if (asksOnlyForText(argc, argv)) {
    QCoreApplication terminal(argc, argv);
    parser.process(terminal);  // prints the answer and exits
  }

  tallyfern::chooseQuietPlatform();
  QApplication app(argc, argv);
  tallyfern::pinClassicLook();
  QGuiApplication::setDesktopFileName(QStringLiteral(TALLYFERN_APP_ID));
  QApplication::setWindowIcon(applicationIcon());
  // After Qt has taken out the options it handles itself, such as -style.
  parser.process(app);

  tallyfern::MainWindow window;
  window.show();
  return QApplication::exec();
}
