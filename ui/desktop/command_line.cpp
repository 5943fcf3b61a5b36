/*
 * Parses the arguments without an application object. The toolkit's options are registered so that
 * the parser accepts them, but their values are not used here. Help and version are the one case
 * that builds a QCoreApplication, since process needs one; otherwise the result is an exit status
 * for a bad command line, or nothing, and the program goes on to start.
 */
#include "ui/desktop/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <cstdio>
#include <cstdlib>

namespace tallyfern {
namespace {

// The options Qt's application objects take for themselves (documented with QGuiApplication
// and QApplication). They stay out of the help, and a single dash starts them as a whole word.
void acceptToolkitOptions(QCommandLineParser& parser) {
  // Each of these consumes the argument after it, as in "-platform xcb"; given last with no value,
  // it makes the parse fail.
  const QStringList withValue = {
      QStringLiteral("platform"),      QStringLiteral("platformpluginpath"),
      QStringLiteral("platformtheme"), QStringLiteral("plugin"),
      QStringLiteral("qmljsdebugger"), QStringLiteral("qwindowgeometry"),
      QStringLiteral("qwindowicon"),   QStringLiteral("qwindowtitle"),
      QStringLiteral("session"),       QStringLiteral("display"),
      QStringLiteral("geometry"),      QStringLiteral("style"),
      QStringLiteral("stylesheet")};
  const QStringList flags = {QStringLiteral("reverse"), QStringLiteral("widgetcount")};
  for (const QString& name : withValue) {
    QCommandLineOption option(name, QString(), QStringLiteral("value"));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
  for (const QString& name : flags) {
    QCommandLineOption option(name);
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
  // By default the parser would read -style as the short options s, t, y, l and e, and reject it.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
}

}  // namespace

std::optional<int> answerOnTerminal(int argc, char* argv[]) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("A desktop calculator with a paper tape and a memory list."));
  parser.addHelpOption();
  parser.addVersionOption();
  acceptToolkitOptions(parser);

  QStringList arguments;
  // The program's name at index 0 is included because the parser expects it there and skips it.
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  if (!parser.parse(arguments)) {
    std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()),
                 qPrintable(parser.errorText()));
    return EXIT_FAILURE;
  }
  // Parsing merely records these options; acting on them is left to process below.
  if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all")) ||
      parser.isSet(QStringLiteral("version"))) {
    QCoreApplication terminal(argc, argv);
    parser.process(terminal);  // prints the text and exits
  }
  return std::nullopt;
}

}  // namespace tallyfern
