// The listener below is a plugin built into this program.
#define QT_STATICPLUGIN

#include <QAccessible>
#include <QAccessibleBridge>
#include <QAccessibleBridgePlugin>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QtPlugin>
#include <QtTest>
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "key_strokes.h"
#include "ui/accessibility/announcer.h"
#include "window_driver.h"

namespace {

// Words of letters or digits, perhaps joined by a point, comma, apostrophe
// or hyphen ("y-th", "-1.5E-07"): what a speech synthesizer reads as words.
// Symbols ("/\", "x^y", "<-") it spells out or leaves unsaid.
bool speakable(const QString& name) {
  static const QRegularExpression words(
      QStringLiteral(R"(^-?[\p{L}\p{Nd}]+(?:(?:[.,'-]|\s+-?)[\p{L}\p{Nd}]+)*$)"));
  return words.match(name.trimmed()).hasMatch();
}

// The accessible objects under one, depth first, as a screen reader walks them.
void walk(QAccessibleInterface* node, QList<QAccessibleInterface*>& found) {
  for (int i = 0; i < node->childCount(); ++i) {
    if (QAccessibleInterface* child = node->child(i)) {
      found << child;
      walk(child, found);
    }
  }
}

struct Heard {
  QAccessible::Event type;
  QObject* object;
  int child;
  QString announced;  // an announcement's message
};
std::vector<Heard> heard;

// The announcements made, by their text, in the order they were: as
// announcement events where Qt has them, else as notifications that appeared.
QStringList notificationsShown() {
  QStringList shown;
  for (const Heard& event : heard) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (event.type == QAccessible::Announcement) shown << event.announced;
#endif
    if (event.type != QAccessible::ObjectShow) continue;
    QAccessibleInterface* shownObject = QAccessible::queryAccessibleInterface(event.object);
    if (shownObject && shownObject->role() == QAccessible::Notification)
      shown << shownObject->text(QAccessible::Name);
  }
  return shown;
}

// Whether any window's announcer still has a message waiting to be made.
bool announcementsWaiting() {
  const QWidgetList widgets = QApplication::allWidgets();
  return std::any_of(widgets.begin(), widgets.end(), [](QWidget* widget) {
    const auto* announcer = qobject_cast<tallyfern::Announcer*>(widget);
    return announcer && announcer->isWaiting();
  });
}

bool focusReportedFor(const QObject* object) {
  return std::any_of(heard.begin(), heard.end(), [object](const Heard& event) {
    return event.type == QAccessible::Focus && event.object == object;
  });
}

// Hears what the program tells assistive technology, as the desktop's
// bridge (AT-SPI on Linux) does, on any platform: updates reach the bridges
// whether or not a screen reader is running.
class Listener final : public QAccessibleBridge {
 public:
  void setRootObject(QAccessibleInterface* /*root*/) override {}
  void notifyAccessibilityUpdate(QAccessibleEvent* event) override {
    QString announced;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (event->type() == QAccessible::Announcement) {
      announced = static_cast<QAccessibleAnnouncementEvent*>(event)->message();
    }
#endif
    heard.push_back({event->type(), event->object(), event->child(), announced});
  }
};

}  // namespace

class ListenerPlugin final : public QAccessibleBridgePlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID QAccessibleBridgeFactoryInterface_iid FILE "screen_reader_listener.json")

 public:
  // Qt never deletes the bridges it loads, so the one listener lives as long
  // as the program.
  QAccessibleBridge* create(const QString& /*key*/) override {
    static Listener listener;
    return &listener;
  }
};
Q_IMPORT_PLUGIN(ListenerPlugin)

// The windows as a screen reader meets them.
class ScreenReaderTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    driver_ = std::make_unique<WindowDriver>();
    QVERIFY(driver_->ready());
  }
  void cleanup() { driver_.reset(); }

  void everyWindowIsATitledFrameOfSpeakableControls();
  void theViewToggleIsNamedForTheViewItLeadsTo();
  void eachCommandsResultIsAnnouncedOnce_data();
  void eachCommandsResultIsAnnouncedOnce();
  void aTypedDigitIsHeardFromItsEchoAlone();
  void onlyTheControlWithTheFocusIsReportedFocused();
  void enteringAListReportsTheEntryToStartFrom();
  void theTapeReadsLineByLineWithItsRuleUnsaid();
  void aMacronTheUserWroteIsRead();
  void theGraphWindowSaysWhatItShows();
  void theToolWindowsAnnounceTheirResults_data();
  void theToolWindowsAnnounceTheirResults();

 private:
  std::unique_ptr<WindowDriver> driver_;
};

void ScreenReaderTest::everyWindowIsATitledFrameOfSpeakableControls() {
  for (QWidget* window : driver_->openEveryWindow()) {
    QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(window);
    QCOMPARE(frame->role(), QAccessible::Window);
    QCOMPARE(frame->text(QAccessible::Name), window->windowTitle());

    QList<QAccessibleInterface*> controls;
    walk(frame, controls);
    for (QAccessibleInterface* control : controls) {
      const QObject* object = control->object() ? control->object() : control->parent()->object();
      const QString where = window->windowTitle() + ": " + object->objectName();
      // Both reach AT-SPI as frames, which only windows are.
      QVERIFY2(control->role() != QAccessible::Window && control->role() != QAccessible::Border,
               qPrintable(where + " looks like a window"));
      // A help text that repeats the name has it said twice.
      const QString help = control->text(QAccessible::Help);
      QVERIFY2(help.isEmpty() || help != control->text(QAccessible::Name),
               qPrintable(where + "'s help repeats its name"));
      if (!control->state().focusable) continue;
      const QString name = control->text(QAccessible::Name);
      QVERIFY2(speakable(name), qPrintable(QStringLiteral("%1 (role %2) is called \"%3\"")
                                               .arg(where)
                                               .arg(control->role())
                                               .arg(name)));
    }
  }
}

void ScreenReaderTest::theViewToggleIsNamedForTheViewItLeadsTo() {
  QPushButton* toggle = driver_->button("Command1");
  const QList<std::pair<QString, QString>> views = {
      {"<---", "Compact view"}, {"--->", "Full view"}, {"<---", "Compact view"}};
  for (const auto& [caption, name] : views) {
    QCOMPARE(toggle->text(), caption);
    QCOMPARE(QAccessible::queryAccessibleInterface(toggle)->text(QAccessible::Name), name);
    driver_->click("view");
  }
}

void ScreenReaderTest::eachCommandsResultIsAnnouncedOnce_data() {
  QTest::addColumn<QString>("before");
  QTest::addColumn<QString>("command");
  QTest::addColumn<QString>("announced");  // a pattern of the whole text
  QTest::newRow("a digit") << ""
                           << "7"
                           << "7";
  QTest::newRow("an operator") << "4"
                               << "plus"
                               << "4";
  QTest::newRow("a result") << "1 plus 2"
                            << "equals"
                            << "3";
  QTest::newRow("an error") << "8 divide 0"
                            << "equals"
                            << "Error";
  QTest::newRow("a function") << "9"
                              << "square"
                              << "81";
  QTest::newRow("the same display again") << "5"
                                          << "clear-all clear 5"
                                          << "5";
  QTest::newRow("an entry added") << "5 add clear 6"
                                  << "add"
                                  << "Memory: 5, 6\\. 5 selected, 1 of 2\\.";
  QTest::newRow("a sort") << "6 add clear 5 add"
                          << "sort-up"
                          << "Memory: 5, 6\\.";
}

// A command's outcome appears as one notification, after the command, with
// the focus left where the command puts it.
void ScreenReaderTest::eachCommandsResultIsAnnouncedOnce() {
  QFETCH(QString, before);
  QFETCH(QString, command);
  QFETCH(QString, announced);
  driver_->click(before);
  QTRY_VERIFY(!announcementsWaiting());
  heard.clear();
  driver_->click(command);
  QTRY_VERIFY(!announcementsWaiting());

  const QStringList shown = notificationsShown();
  QCOMPARE(shown.size(), 1);
  QVERIFY2(
      QRegularExpression(QRegularExpression::anchoredPattern(announced)).match(shown[0]).hasMatch(),
      qPrintable(shown[0]));
  QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Picture1"));
}

// A screen reader echoes each typed key: a digit needs nothing more, while
// an operator and Enter are answered as their clicks are.
void ScreenReaderTest::aTypedDigitIsHeardFromItsEchoAlone() {
  const int settled = 3 * static_cast<int>(tallyfern::Announcer::kSettle.count());
  heard.clear();
  typeIntoFocus(QStringLiteral("1"));
  QTest::qWait(settled);
  QCOMPARE(notificationsShown(), QStringList());
  typeIntoFocus(QStringLiteral("+"));
  QTRY_VERIFY(!announcementsWaiting());
  QCOMPARE(notificationsShown(), QStringList{QStringLiteral("1")});

  heard.clear();
  typeIntoFocus(QStringLiteral("2"));
  QTest::qWait(settled);
  QCOMPARE(notificationsShown(), QStringList());
  typeIntoFocus(QStringLiteral("<Enter>"));
  QTRY_VERIFY(!announcementsWaiting());
  QCOMPARE(notificationsShown(), QStringList{QStringLiteral("3")});
}

// The list box's current entry moves as entries are added while the focus
// sink keeps the focus: assistive technology must not hear of a focused
// entry then, only once the list itself takes the focus.
void ScreenReaderTest::onlyTheControlWithTheFocusIsReportedFocused() {
  heard.clear();
  driver_->click("1 add 2 add remove 3 add");
  QCoreApplication::processEvents();
  tallyfern::EntryListView* list = driver_->memoryList();
  QVERIFY(!focusReportedFor(list));
  QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Picture1"));
}

void ScreenReaderTest::enteringAListReportsTheEntryToStartFrom() {
  driver_->click("4 add 5 add sort-down");
  tallyfern::EntryListView* list = driver_->memoryList();
  list->clearFocus();
  heard.clear();
  list->setFocus(Qt::TabFocusReason);
  QCoreApplication::processEvents();
  const auto entryFocus = std::find_if(heard.begin(), heard.end(), [list](const Heard& event) {
    return event.type == QAccessible::Focus && event.object == list && event.child >= 0;
  });
  QVERIFY(entryFocus != heard.end());
  QCOMPARE(entryFocus->child, list->list().selection() < 0 ? 0 : list->list().selection());
}

// Each line of the tape lies below the one before it, as a review of the
// screen meets it, and the rule under a sum reads as blanks.
void ScreenReaderTest::theTapeReadsLineByLineWithItsRuleUnsaid() {
  driver_->click("1 plus 2 equals clear 4 times 5 equals");
  auto* tape = driver_->window().findChild<QWidget*>("Text1");
  QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(tape)->textInterface();
  QVERIFY(text);

  QStringList lines;
  QList<int> tops;
  for (int offset = 0; offset < text->characterCount();) {
    int start = 0;
    int end = 0;
    lines << text->textAtOffset(offset, QAccessible::LineBoundary, &start, &end).trimmed();
    QCOMPARE(start, offset);
    tops << text->characterRect(start).top();
    offset = end + 1;  // past the line break
  }
  const QStringList expected = {"1 + 2", "", "3", "4 x 5", "", "20"};
  QCOMPARE(lines, expected);
  for (int line = 1; line < tops.size(); ++line) QVERIFY(tops[line] > tops[line - 1]);
  QCOMPARE(text->text(0, text->characterCount()).size(), text->characterCount());
}

// Only a rule line is left unsaid: macrons the user wrote, on a line of
// their own or among other text, and a rule's look-alike are read.
void ScreenReaderTest::aMacronTheUserWroteIsRead() {
  driver_->click("1 plus 2 equals");
  auto* tape = driver_->window().findChild<QPlainTextEdit*>("Text1");
  const QString macron(QChar(0x00AF));
  tape->moveCursor(QTextCursor::End);
  tape->insertPlainText("x" + macron + "2\n" + macron.repeated(4) + "\n" + macron.repeated(5) +
                        " \n");
  QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(tape)->textInterface();
  const QString blanks(5, QLatin1Char(' '));
  QCOMPARE(text->text(0, text->characterCount()), "1 + 2\n" + blanks + "\n3\nx" + macron + "2\n" +
                                                      macron.repeated(4) + "\n" +
                                                      macron.repeated(5) + " \n");
  // Part of a rule is blanks too, and the offsets still meet their characters.
  QCOMPARE(text->text(7, 9), QStringLiteral("  "));
  QCOMPARE(text->text(4, 8), QStringLiteral("2\n  "));
}

void ScreenReaderTest::theGraphWindowSaysWhatItShows() {
  driver_->click("5 add clear 2 0 0 add clear 2 sign add graph");
  QWidget* graph = nullptr;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->objectName() == QLatin1String("frmGraphTemp")) graph = window;
  }
  QVERIFY(graph);
  QCOMPARE(QAccessible::queryAccessibleInterface(graph)->text(QAccessible::Description),
           QStringLiteral("Graph of 3 entries, from -2 to 200"));
}

void ScreenReaderTest::theToolWindowsAnnounceTheirResults_data() {
  QTest::addColumn<QString>("opener");
  QTest::addColumn<QStringList>("typed");  // box, text, box, text...
  QTest::addColumn<QString>("button");     // clicked last, if any
  QTest::addColumn<QString>("announced");
  QTest::newRow("a code") << "char" << QStringList{"Text1", "65"} << ""
                          << "A";
  QTest::newRow("a character") << "char" << QStringList{"Text2", "a"} << ""
                               << "97";
  QTest::newRow("factor pairs") << "factor" << QStringList{"Text4", "36", "Text5", "13"}
                                << "Command6"
                                << "Factors: 4, 9, 9, 4.";
  QTest::newRow("no factor pairs")
      << "factor" << QStringList{"Text4", "7", "Text5", "2"} << "Command6"
      << "None found.";
}

// Each change of a box, and the button, is answered by a notification: the
// last one tells the result, and only once.
void ScreenReaderTest::theToolWindowsAnnounceTheirResults() {
  QFETCH(QString, opener);
  QFETCH(QStringList, typed);
  QFETCH(QString, button);
  QFETCH(QString, announced);
  driver_->click(opener);
  const char* name = opener == QLatin1String("char") ? "frmChar" : "frmFactor";
  QWidget* window = WindowDriver::toolWindow(name);
  QVERIFY(window);
  heard.clear();
  for (int i = 0; i + 1 < typed.size(); i += 2) {
    auto* box = window->findChild<QLineEdit*>(typed[i]);
    box->selectAll();
    QTest::keyClicks(box, typed[i + 1]);
    QCoreApplication::processEvents();
  }
  if (!button.isEmpty()) QTest::mouseClick(window->findChild<QPushButton*>(button), Qt::LeftButton);
  QTRY_VERIFY(!announcementsWaiting());
  const QStringList shown = notificationsShown();
  QVERIFY(!shown.isEmpty());
  QCOMPARE(shown.back(), announced);
  QCOMPARE(shown.count(announced), 1);
}

QTEST_MAIN(ScreenReaderTest)
#include "screen_reader_test.moc"
