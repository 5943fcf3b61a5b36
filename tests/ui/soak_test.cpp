#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPixmapCache>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "held_memory.h"
#include "memory/graph_plan.h"
#include "support/calculator_desk.h"
#include "support/character_codes_labels.h"
#include "support/fakes.h"
#include "ui/text/character_limit.h"
#include "ui/widgets/entry_list_view.h"
#include "ui/windows/factoring_window.h"
#include "ui/windows/factoring_window_layout.h"
#include "window_driver.h"
#include "window_mirror.h"
#include "windows/character_codes.h"
#include "windows/factoring_command_table.h"
#include "windows/factoring_commands.h"
#include "windows/main_window_command_table.h"

using tallyfern::EntryList;
using tallyfern::EntryListView;
using tallyfern::FactoringWindow;
using tallyfern::ListOfEntries;

namespace {

// What the user copies in other programs and pastes into the windows.
const QStringList kCopiedTexts =
    QStringList{
        "12",     "7",      "255",    "-0.5",   "1e308",   "abc",        "",
        "0.5\n7", "\u00E9", "\u20AC", "\u3042", "A\u0301", "\U0001F600", "9999999999999999999"}
    << QString(20'000, '9');

// Characters typed one key at a time.
const QStringList kTypedCharacters = {"0", "1", "2", "4", "6",      "9",      "-",         ".",
                                      "e", " ", "A", "W", "\u00E9", "\u20AC", "\U0001F600"};

// How a step may change the memory list.
enum class MemoryEffect { None, Appends, Any };

struct Step {
  QString what;  // empty: the step did not apply, and nothing was done
  MemoryEffect effect = MemoryEffect::None;
};

int shownSelectionOf(const QAbstractItemView* view) {
  const QModelIndexList selected = view->selectionModel()->selectedIndexes();
  return selected.isEmpty() ? ListOfEntries::kNoSelection : selected.front().row();
}

// Generous: the sessions leave some 3 MB resident, in the caches of fonts and
// glyphs that Qt fills as it goes.
constexpr std::size_t kHeldSlack = 16 << 20;

// Types a text one character at a time, as keys that carry the character.
void typeText(QWidget* widget, const QString& text) {
  for (const char32_t c : text.toUcs4()) {
    const QString typed = QString::fromUcs4(&c, 1);
    QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, typed, Qt::NoModifier);
  }
}

void flushDeletions() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// The memory held, without Qt's pixmap cache: the buttons' faces drawn for
// each main window's palette stay there, up to the cache's limit of 10 MB,
// long after the window is gone.
std::size_t heldBytesBesidesPixmaps() {
  QPixmapCache::clear();
  return heldBytes();
}

// One random session over the real main window, its graph windows and both
// tool windows. Every step is mirrored on the toolkit-free commands: the
// main window's on a CalculatorDesk, the factoring window's on a factoring
// list of their own that copies into the desk's memory list.
class SoakSession {
 public:
  explicit SoakSession(quint32 seed);

  bool ready() { return driver_.ready(); }

  // One random step, then every invariant; a failure is recorded as the
  // test's and names the step.
  void step(int number);

  // Closes the graph and tool windows through their frames, checks that
  // they are gone and that the tape shows what the desk's tape holds. The
  // main window goes with the session.
  void close();

 private:
  struct Action {
    int weight;
    std::function<Step()> run;
  };

  int pick(int count) { return static_cast<int>(random_.bounded(static_cast<quint32>(count))); }
  QString anyOf(const QStringList& texts) { return texts[pick(static_cast<int>(texts.size()))]; }

  // The main window.
  Step clickButton(bool withSpace);
  Step typeOnFocusSink();
  Step doubleClickMemoryEntry();
  Step copyElsewhere();
  Step graph();
  Step closeGraph();
  // The character codes window.
  Step openCharacterCodes();
  Step editCharacterCodeBox();
  QString assistiveEdit(QLineEdit* edited);
  Step hideOrCloseCharacterCodes(bool throughFrame);
  // The factoring window.
  Step openFactoring();
  Step typeIntoFactoringBox(bool paste);
  Step assistiveEditOfFactoringBox();
  Step factoringCommand(const char* role);
  Step clickFactoringEntry();
  Step hideOrCloseFactoring(bool throughFrame);

  void checkMainWindow(const QString& at);
  void checkMemoryEffect(MemoryEffect effect, const std::vector<std::string>& entriesBefore,
                         int selectionBefore, const QString& at);
  void checkFactoring(const QString& at);
  void checkCharacterCodes(const QString& at);
  void checkGraphs(const QString& at);

  QLineEdit* box(QWidget* window, const char* name) const {
    return window->findChild<QLineEdit*>(name);
  }
  FactoringWindow* visibleFactoring() const {
    return factoring_ && factoring_->isVisible() ? factoring_.data() : nullptr;
  }

  QRandomGenerator random_;
  WindowDriver driver_;
  tallyfern::testing::CalculatorDesk desk_;
  EntryList factorModel_;
  tallyfern::testing::FocusRecorder factoringFocus_;
  tallyfern::FactoringCommands factoringModel_{factorModel_, desk_.list, factoringFocus_};
  tallyfern::testing::CharacterCodesLabels characterModel_;
  QPointer<FactoringWindow> factoring_;
  QPointer<QWidget> characterCodes_;
  QList<QPointer<QWidget>> graphs_;
  std::vector<Action> actions_;
  int totalWeight_ = 0;
};

SoakSession::SoakSession(quint32 seed) : random_(seed) {
  QApplication::clipboard()->clear();
  actions_ = {
      {30, [this] { return clickButton(false); }},
      {4, [this] { return clickButton(true); }},
      {5, [this] { return typeOnFocusSink(); }},
      {3, [this] { return doubleClickMemoryEntry(); }},
      {4, [this] { return copyElsewhere(); }},
      {3, [this] { return graph(); }},
      {3, [this] { return closeGraph(); }},
      {2, [this] { return openCharacterCodes(); }},
      {10, [this] { return editCharacterCodeBox(); }},
      {1, [this] { return hideOrCloseCharacterCodes(false); }},
      {1, [this] { return hideOrCloseCharacterCodes(true); }},
      {2, [this] { return openFactoring(); }},
      {8, [this] { return typeIntoFactoringBox(false); }},
      {2, [this] { return typeIntoFactoringBox(true); }},
      {2, [this] { return assistiveEditOfFactoringBox(); }},
      {5, [this] { return factoringCommand("factor-pairs"); }},
      {2, [this] { return factoringCommand("quadratic-roots"); }},
      {4, [this] { return clickFactoringEntry(); }},
      {3, [this] { return factoringCommand("copy-to-memory"); }},
      {2, [this] { return factoringCommand("copy-all-to-memory"); }},
      {2, [this] { return factoringCommand("remove"); }},
      {1, [this] { return factoringCommand("remove-all"); }},
      {1, [this] { return hideOrCloseFactoring(false); }},
      {1, [this] { return hideOrCloseFactoring(true); }},
  };
  for (const Action& action : actions_) totalWeight_ += action.weight;
}

void SoakSession::step(int number) {
  const std::vector<std::string> entriesBefore = desk_.list.entries();
  const int selectionBefore = driver_.window().commands().memoryList.selection();
  Step done;
  while (done.what.isEmpty()) {
    int chosen = pick(totalWeight_);
    auto action = actions_.begin();
    while (chosen >= action->weight) chosen -= (action++)->weight;
    done = action->run();
    if (QTest::currentTestFailed()) return;
  }
  const QString at = QStringLiteral("step %1: %2").arg(number).arg(done.what);
  checkMainWindow(at);
  checkMemoryEffect(done.effect, entriesBefore, selectionBefore, at);
  checkFactoring(at);
  checkCharacterCodes(at);
  checkGraphs(at);
}

Step SoakSession::clickButton(bool withSpace) {
  static const std::vector<const tallyfern::MainWindowCommand*> buttons = commandsOnTheMainWindow();
  const tallyfern::MainWindowCommand& command = *buttons[pick(static_cast<int>(buttons.size()))];
  const QString name = tallyfern::buttonRunning(command.role);
  QPushButton* button = driver_.button(name);
  if (withSpace) {
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Space);
  } else {
    QTest::mouseClick(button, Qt::LeftButton);
  }
  command.run(desk_.mainWindow);
  return {(withSpace ? "Space on " : "click on ") + name,
          command.touchesMemoryList ? MemoryEffect::Any : MemoryEffect::None};
}

// The key A adds the display to the memory list, selected; a key of the
// keypad runs its command; other characters do nothing.
Step SoakSession::typeOnFocusSink() {
  QWidget* sink = driver_.window().focusWidget();
  if (!sink || sink->objectName() != QLatin1String("Picture1")) return {};
  // Each character, with the role of the keypad command it runs (none: the sink's own rule).
  static const std::pair<const char*, const char*> kTyped[] = {{"A", nullptr}, {"a", nullptr},
                                                               {"1", "1"},     {"+", "plus"},
                                                               {" ", nullptr}, {"\u00E9", nullptr}};
  const auto& [text, role] = kTyped[pick(static_cast<int>(std::size(kTyped)))];
  const QString typed = QString::fromUtf8(text);
  typeText(sink, typed);
  if (role) {
    tallyfern::findMainWindowCommand(role)->run(desk_.mainWindow);
  } else {
    desk_.mainWindow.memory.focusSinkKeyPress(static_cast<std::int16_t>(typed[0].unicode()));
  }
  const bool adds = typed.compare(QLatin1String("a"), Qt::CaseInsensitive) == 0;
  return {"key " + typed, adds ? MemoryEffect::Any : MemoryEffect::None};
}

Step SoakSession::doubleClickMemoryEntry() {
  if (desk_.list.count() == 0) return {};
  const int row = pick(desk_.list.count());
  driver_.doubleClickEntry(row);
  desk_.list.select(row);
  desk_.mainWindow.memory.recallSelected();
  return {QStringLiteral("double-click on entry %1").arg(row), MemoryEffect::Any};
}

Step SoakSession::copyElsewhere() {
  const QString text = anyOf(kCopiedTexts);
  QApplication::clipboard()->setText(text);
  desk_.clipboard.setText(text.toStdString());
  return {QStringLiteral("a copy of %1 characters elsewhere").arg(text.size())};
}

// Each click on Graph opens another window that shows the list as it is.
Step SoakSession::graph() {
  driver_.click("graph");
  if (desk_.list.count() == 0) return {"Graph of nothing"};
  QWidget* opened = nullptr;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    const bool tracked = std::any_of(graphs_.begin(), graphs_.end(),
                                     [window](const auto& graph) { return graph == window; });
    if (window->objectName() == QLatin1String("frmGraphTemp") && !tracked) opened = window;
  }
  if (!opened) {
    QTest::qFail("Graph opened no window", __FILE__, __LINE__);
    return {};
  }
  graphs_ << opened;
  const tallyfern::GraphPlan plan = tallyfern::planGraph(desk_.list);
  const QStringList labels = {opened->findChild<QLabel*>("Label1")->text(),
                              opened->findChild<QLabel*>("Label2")->text(),
                              opened->findChild<QLabel*>("Label3")->text()};
  if (labels != QStringList{QString::fromStdString(plan.greatestText),
                            QString::fromStdString(plan.leastText),
                            QString::fromStdString(plan.countText)}) {
    QTest::qFail(qPrintable("the graph's labels: " + labels.join(' ')), __FILE__, __LINE__);
  }
  return {QStringLiteral("Graph of %1 entries").arg(desk_.list.count())};
}

Step SoakSession::closeGraph() {
  graphs_.removeAll(nullptr);
  if (graphs_.isEmpty()) return {};
  QPointer<QWidget> graph = graphs_.takeAt(pick(static_cast<int>(graphs_.size())));
  graph->close();  // closes once the main window has the keyboard back
  const bool deleted = QTest::qWaitFor([&graph] {
    flushDeletions();
    return graph.isNull();
  });
  if (!deleted) QTest::qFail("a closed graph window was not deleted", __FILE__, __LINE__);
  return {"closing a graph window"};
}

Step SoakSession::openCharacterCodes() {
  driver_.click("char");
  auto* window = WindowDriver::toolWindow("frmChar");
  if (window != characterCodes_) characterModel_ = {};  // a new window
  characterCodes_ = window;
  return {"Char"};
}

// One key or one paste into either box: typing, Backspace, or replacing
// or extending the text by a paste. The window converts each text its box
// takes, so each step edits a box at most once.
Step SoakSession::editCharacterCodeBox() {
  if (!characterCodes_ || !characterCodes_->isVisible()) return {};
  const bool codeBox = pick(2) == 0;
  QLineEdit* edited = box(characterCodes_, codeBox ? "Text1" : "Text2");
  const QString before = edited->text();
  QSignalSpy changes(edited, &QLineEdit::textChanged);
  bool assistive = false;
  QString what;
  switch (pick(5)) {
    case 0:
      what = anyOf(kTypedCharacters);
      typeText(edited, what);
      break;
    case 1:
      what = "Backspace";
      QTest::keyClick(edited, Qt::Key_Backspace);
      break;
    case 2:
      what = "select all, then " + anyOf(kTypedCharacters);
      edited->selectAll();
      break;
    case 3:
      what = "paste";
      if (pick(2) == 0) edited->selectAll();
      break;
    default:
      what = assistiveEdit(edited);
      assistive = true;
      break;
  }
  // Typing or pasting over a selection is an edit even when it leaves the
  // same text, as is any edit that changes the text.
  const bool overSelection = edited->hasSelectedText();
  if (what.startsWith(QLatin1String("select all"))) typeText(edited, what.section(' ', 3));
  if (what == QLatin1String("paste")) QTest::keySequence(edited, QKeySequence::Paste);
  // A refused edit by an assistive tool sets the box's text again, a change
  // to the same text.
  const bool changed = assistive ? !changes.isEmpty() : edited->text() != before || overSelection;
  if (changed) {
    if (codeBox) {
      characterModel_.codeBoxEdited(edited->text().toStdString());
    } else {
      characterModel_.characterBoxEdited(
          edited->text().normalized(QString::NormalizationForm_C).toStdString());
    }
  }
  return {edited->objectName() + ": " + what};
}

Step SoakSession::hideOrCloseCharacterCodes(bool throughFrame) {
  if (!characterCodes_ || !characterCodes_->isVisible()) return {};
  if (throughFrame) {
    characterCodes_->close();
    flushDeletions();
    if (characterCodes_) QTest::qFail("a closed Char window was not deleted", __FILE__, __LINE__);
    return {"closing the Char window"};
  }
  QTest::mouseClick(characterCodes_->findChild<QPushButton*>("Command1"), Qt::LeftButton);
  return {"OK in the Char window"};
}

Step SoakSession::openFactoring() {
  driver_.click("factor");
  auto* window = WindowDriver::toolWindow<FactoringWindow>("frmFactor");
  if (window != factoring_) factorModel_.replaceAll({});  // a new window
  factoring_ = window;
  return {"Factor"};
}

// n and s hold at most 4 characters, a, b and c at most 5; an s of n + 1
// finds the pair 1 and n, which a random s seldom does.
Step SoakSession::typeIntoFactoringBox(bool paste) {
  if (!visibleFactoring()) return {};
  static const char* const kBoxes[] = {"Text4", "Text5", "Text1", "Text2", "Text3"};
  const char* name = kBoxes[pick(5)];
  QLineEdit* typedInto = box(factoring_, name);
  typedInto->setFocus();
  QTest::keyClick(typedInto, Qt::Key_A, Qt::ControlModifier);
  if (paste) {
    QTest::keySequence(typedInto, QKeySequence::Paste);
    return {QStringLiteral("paste into %1").arg(name)};
  }
  QString text;
  const double n = box(factoring_, "Text4")->text().toDouble();
  if (name == QLatin1String("Text5") && pick(2) == 0) {
    text = QString::number(n + 1);
  } else if (pick(2) == 0) {
    text = QString::number(pick(name == QLatin1String("Text4") ? 10'000 : 200) - 99);
  } else {
    for (int i = pick(6); i > 0; --i) text += anyOf(kTypedCharacters);
  }
  typeText(typedInto, text);
  return {QStringLiteral("typing %1 into %2").arg(text, name)};
}

// What the box holds is checked after every step; these boxes run nothing
// on a change.
Step SoakSession::assistiveEditOfFactoringBox() {
  if (!visibleFactoring()) return {};
  static const char* const kBoxes[] = {"Text4", "Text5", "Text1", "Text2", "Text3"};
  QLineEdit* edited = box(factoring_, kBoxes[pick(5)]);
  return {edited->objectName() + ": " + assistiveEdit(edited)};
}

// An edit as a screen reader's or voice control's text entry makes it,
// through the box's accessible editable text.
QString SoakSession::assistiveEdit(QLineEdit* edited) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(edited);
  QAccessibleEditableTextInterface* editable = accessible->editableTextInterface();
  const QString text =
      pick(2) == 0 ? anyOf(kCopiedTexts) : edited->text() + anyOf(kTypedCharacters);
  const int size = static_cast<int>(edited->text().size());
  const int from = pick(size + 1);
  const int to = from + pick(size - from + 1);
  switch (pick(4)) {
    case 0:
      accessible->setText(QAccessible::Value, text);
      return QStringLiteral("accessible text set to %1 characters").arg(text.size());
    case 1:
      editable->insertText(from, text);
      return QStringLiteral("accessible insert of %1 characters at %2").arg(text.size()).arg(from);
    case 2:
      editable->replaceText(from, to, text);
      return QStringLiteral("accessible replace of %1 to %2").arg(from).arg(to);
    default:
      editable->deleteText(from, to);
      return QStringLiteral("accessible delete of %1 to %2").arg(from).arg(to);
  }
}

// A button of the factoring window, mirrored on the toolkit-free commands
// with the texts its boxes hold. The quadratic's Factor lies out of sight,
// reached with the Tab key: Space presses it.
Step SoakSession::factoringCommand(const char* role) {
  if (!visibleFactoring()) return {};
  const tallyfern::FactoringCommand& command = *tallyfern::findFactoringCommand(role);
  auto* pressed = factoring_->findChild<QPushButton*>(tallyfern::factoringButtonRunning(role));
  const auto text = [this](const char* box) {
    return this->box(factoring_, box)->text().toStdString();
  };
  const tallyfern::FactoringBoxes boxes{text("Text4"), text("Text5"), text("Text1"), text("Text2"),
                                        text("Text3")};
  if (std::string_view(role) == "quadratic-roots") {  // hidden: reached by the keyboard alone
    pressed->setFocus();
    QTest::keyClick(pressed, Qt::Key_Space);
  } else {
    QTest::mouseClick(pressed, Qt::LeftButton);
  }
  command.run(factoringModel_, boxes);
  return {"factoring window: " + pressed->text(),
          command.touchesMemoryList ? MemoryEffect::Appends : MemoryEffect::None};
}

Step SoakSession::clickFactoringEntry() {
  if (!visibleFactoring() || factorModel_.count() == 0) return {};
  auto* view = factoring_->findChild<EntryListView*>("List1");
  const int row = pick(factorModel_.count());
  const QModelIndex index = view->model()->index(row, 0);
  view->scrollTo(index);
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
  factorModel_.select(row);
  return {QStringLiteral("click on factoring entry %1").arg(row)};
}

// Done hides the window and keeps its list; its frame discards both.
Step SoakSession::hideOrCloseFactoring(bool throughFrame) {
  if (!visibleFactoring()) return {};
  if (throughFrame) {
    factoring_->close();
    flushDeletions();
    if (factoring_) QTest::qFail("a closed factoring window was not deleted", __FILE__, __LINE__);
    return {"closing the factoring window"};
  }
  QTest::mouseClick(factoring_->findChild<QPushButton*>("OK"), Qt::LeftButton);
  return {"Done"};
}

void SoakSession::checkMainWindow(const QString& at) { checkWindowMirrorsDesk(driver_, desk_, at); }

// Checked on the window's own list, so a fault that the desk shares still shows.
void SoakSession::checkMemoryEffect(MemoryEffect effect,
                                    const std::vector<std::string>& entriesBefore,
                                    int selectionBefore, const QString& at) {
  if (effect == MemoryEffect::Any) return;
  const EntryList& list = driver_.window().commands().memoryList;
  const std::vector<std::string>& entries = list.entries();
  QVERIFY2(list.selection() == selectionBefore, qPrintable(at));
  QVERIFY2(entries.size() >= entriesBefore.size() &&
               std::equal(entriesBefore.begin(), entriesBefore.end(), entries.begin()),
           qPrintable(at));
  if (effect == MemoryEffect::None)
    QVERIFY2(entries.size() == entriesBefore.size(), qPrintable(at));
}

void SoakSession::checkFactoring(const QString& at) {
  if (!factoring_) return;
  const EntryList& list = factoring_->factorList();
  QVERIFY2(list.entries() == factorModel_.entries(), qPrintable(at));
  QVERIFY2(list.selection() == factorModel_.selection(), qPrintable(at));
  QVERIFY2(list.count() <= ListOfEntries::kCapacity, qPrintable(at));
  const auto* view = factoring_->findChild<EntryListView*>("List1");
  QVERIFY2(view->model()->rowCount() == list.count(), qPrintable(at));
  QVERIFY2(shownSelectionOf(view) == list.selection(), qPrintable(at));
  for (const std::string& entry : list.entries()) {
    const double value = tallyfern::leadingNumber(entry);
    QVERIFY2(std::isfinite(value) && tallyfern::numberText(value) == entry, qPrintable(at));
  }
  for (const auto* text : factoring_->findChildren<QLineEdit*>()) {
    const auto* limit = qobject_cast<const tallyfern::CharacterLimit*>(text->validator());
    QVERIFY2(limit && tallyfern::CharacterLimit::characterCount(text->text()) <= limit->maximum(),
             qPrintable(at));
  }
}

void SoakSession::checkCharacterCodes(const QString& at) {
  if (!characterCodes_) return;
  QVERIFY2(characterCodes_->findChild<QLabel*>("Label3")->text().toStdString() ==
               characterModel_.characterShown,
           qPrintable(at));
  QVERIFY2(characterCodes_->findChild<QLabel*>("Label4")->text().toStdString() ==
               characterModel_.codeShown,
           qPrintable(at));
  using tallyfern::CharacterLimit;
  QVERIFY2(CharacterLimit::characterCount(box(characterCodes_, "Text1")->text()) <= 3,
           qPrintable(at));
  QVERIFY2(CharacterLimit::characterCount(box(characterCodes_, "Text2")->text()) <= 1,
           qPrintable(at));
}

void SoakSession::checkGraphs(const QString& at) {
  graphs_.removeAll(nullptr);
  int open = 0;
  for (const QWidget* window : QApplication::topLevelWidgets())
    open += window->objectName() == QLatin1String("frmGraphTemp") && window->isVisible();
  QVERIFY2(open == graphs_.size(), qPrintable(at));
}

void SoakSession::close() {
  for (const QPointer<QWidget>& graph : graphs_)
    if (graph) graph->close();
  if (characterCodes_) characterCodes_->close();
  if (factoring_) factoring_->close();
  QVERIFY(QTest::qWaitFor([this] {  // a graph closes once the main window is active
    flushDeletions();
    graphs_.removeAll(nullptr);
    return graphs_.isEmpty() && !characterCodes_ && !factoring_;
  }));

  QStringList tapeLines = driver_.tape().split('\n');
  tapeLines.removeLast();  // the empty text after the last break
  QStringList deskLines;
  for (const std::string& line : desk_.tape.lines()) deskLines << QString::fromStdString(line);
  QCOMPARE(tapeLines, deskLines);
}

}  // namespace

// Thousands of random clicks, keys and pastes over every window, each
// mirrored on the toolkit-free commands and checked against them; then,
// with every window closed and deleted, the memory they held is given back.
class SoakTest : public QObject {
  Q_OBJECT

 private slots:
  void everyWindowHoldsItsInvariantsAndGivesItsMemoryBack();
};

void SoakTest::everyWindowHoldsItsInvariantsAndGivesItsMemoryBack() {
  struct Session {
    quint32 seed;
    int steps;
  };
  // The first, short session makes what Qt makes once for a process, such
  // as its font caches, before the memory is measured.
  const Session sessions[] = {{1, 500}, {12, 6000}, {2026, 6000}, {31337, 6000}};
  std::size_t before = 0;
  for (const auto& [seed, steps] : sessions) {
    {
      SoakSession session(seed);
      QVERIFY(session.ready());
      for (int step = 0; step < steps && !QTest::currentTestFailed(); ++step) session.step(step);
      if (QTest::currentTestFailed()) return;
      session.close();
      if (QTest::currentTestFailed()) return;
    }
    flushDeletions();
    QCOMPARE(QApplication::topLevelWidgets().size(), 0);
    if (before == 0) before = heldBytesBesidesPixmaps();
  }
  const std::size_t after = heldBytesBesidesPixmaps();
  qInfo("memory held: %zu KB before the sessions, %zu KB after", before / 1024, after / 1024);
  QVERIFY2(after < before + kHeldSlack, "the windows' memory stays held once they are gone");
}

QTEST_MAIN(SoakTest)
#include "soak_test.moc"
