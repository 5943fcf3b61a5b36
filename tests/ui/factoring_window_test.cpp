/*
 * Opens the factoring window from the main window, works it with clicks and key strokes, and reads
 * back its list, its boxes, the focus and the memory list it copies into. A fresh WindowDriver
 * stands behind each test, so nothing carries over from one to the next. Within a test, open comes
 * first, because box, button and factorList look the window up by its object name and need it to
 * exist. search then fills the two number boxes and clicks, and factorEntries and focused report
 * what came of it.
 */
#include "ui/windows/factoring_window.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "counting_bell.h"
#include "ui/text/character_limit.h"
#include "ui/widgets/entry_list_view.h"
#include "ui/widgets/key_button.h"
#include "window_driver.h"

using tallyfern::EntryListView;
using tallyfern::FactoringWindow;
using tallyfern::KeyButton;
using tallyfern::ListOfEntries;

// The factoring window as the user reaches it: through the main window's
// "Factor" button, then by mouse and keyboard.
class FactoringWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    driver_ = std::make_unique<WindowDriver>();
    QVERIFY(driver_->ready());
  }
  void cleanup() { driver_.reset(); }

  void opensEmptyWithTheFocusOnItsList();
  void readsAsASentenceWithEveryCaptionWhole();
  void doneHidesItAndKeepsWhatItHolds();
  void doneLeavesTheFocusOnTheSinkForItsNextShowing();
  void closingItsFrameDiscardsWhatItHolds();
  void copiesIntoTheMemoryListAllOrNone();
  void tabRunsFromNThroughTheHiddenQuadratic();
  void spaceOnTheHiddenFactorAddsTheRoots();

 private:
  // Clicks the main window's "Factor" and waits for the factoring window.
  FactoringWindow* open() {
    driver_->click("factor");
    auto* window = WindowDriver::toolWindow<FactoringWindow>("frmFactor");
    // Gives null when the window does not become active, so callers can check the result before
    // they work the window.
    return becomesActive(window) ? window : nullptr;
  }
  // The application's own active window, which the platform sets.
  static bool becomesActive(QWidget* window) {
    // Activation arrives through the event loop, so this handles events until it does, for at most
    // the five seconds qWaitFor allows by default.
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
  }
  // Looked up afresh at each call, since closing the window discards it and the next open makes
  // another.
  QLineEdit* box(const char* name) const { return factoring()->findChild<QLineEdit*>(name); }
  int characterLimit(const char* name) const {
    // A box without a CharacterLimit as its validator answers -1, which matches neither of the
    // limits the tests expect, 5 and 4.
    const auto* limit = qobject_cast<const tallyfern::CharacterLimit*>(box(name)->validator());
    return limit ? limit->maximum() : -1;
  }
  QPushButton* button(const char* name) const { return factoring()->findChild<QPushButton*>(name); }
  FactoringWindow* factoring() const {
    return WindowDriver::toolWindow<FactoringWindow>("frmFactor");
  }
  EntryListView* factorList() const { return factoring()->findChild<EntryListView*>("List1"); }
  QStringList factorEntries() const {
    QStringList entries;
    for (const std::string& entry : factoring()->factorList().entries())
      entries << QString::fromStdString(entry);
    return entries;
  }
  // The focused control's name, with the window it belongs to.
  static QString focused() {
    // Gives for example "frmFactor.List1". A window without an object name is written as Form1,
    // and the text is empty when no widget has the focus.
    const QWidget* widget = QApplication::focusWidget();
    if (!widget) return {};
    const QString window = widget->window()->objectName();
    return (window.isEmpty() ? QStringLiteral("Form1") : window) + "." + widget->objectName();
  }
  // Asks for two numbers by their product n and their sum s; setting the texts replaces what the
  // boxes held before.
  void search(const QString& n, const QString& s) {
    box("Text4")->setText(n);
    box("Text5")->setText(s);
    QTest::mouseClick(button("Command6"), Qt::LeftButton);
  }

  std::unique_ptr<WindowDriver> driver_;
};

void FactoringWindowTest::opensEmptyWithTheFocusOnItsList() {
  FactoringWindow* window = open();
  QVERIFY(window);
  QCOMPARE(window->windowTitle(), QStringLiteral("Factoring"));
  QCOMPARE(window->size(), FactoringWindow::openingClientSize());
  // The list has the focus on a first showing; a window shown again after Done has it on Picture1
  // instead.
  QCOMPARE(focused(), QStringLiteral("frmFactor.List1"));
  QVERIFY(factorEntries().isEmpty());
  const QList<std::pair<const char*, QString>> texts = {
      {"Text4", ""}, {"Text5", ""}, {"Text1", "00000"}, {"Text2", "00000"}, {"Text3", "00000"}};
  for (const auto& [name, text] : texts) QCOMPARE(box(name)->text(), text);
  for (const char* name : {"Text1", "Text2", "Text3"}) QCOMPARE(characterLimit(name), 5);
  for (const char* name : {"Text4", "Text5"}) QCOMPARE(characterLimit(name), 4);
  for (QWidget* control : window->findChildren<QWidget*>()) {
    // Children that Qt makes inside its own widgets have no name or one that starts with qt_; they
    // are passed over.
    if (control->objectName().isEmpty() || control->objectName().startsWith("qt_")) continue;
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(control);
    QVERIFY2(spoken && !spoken->text(QAccessible::Name).trimmed().isEmpty(),
             qPrintable(control->objectName()));
  }
}

// The layout places n's box over the blanks after "Factors of" and s's box
// after "that add up to"; whatever the font, the words must clear them.
void FactoringWindowTest::readsAsASentenceWithEveryCaptionWhole() {
  FactoringWindow* window = open();
  QVERIFY(window);
  const auto* sentence = window->findChild<QLabel*>("Label2");
  const QFontMetricsF metrics(sentence->font());
  const QString text = sentence->text();
  const double start = sentence->x();
  QVERIFY(start + metrics.horizontalAdvance("Factors of") < box("Text4")->x());
  // The text up to "that" includes the blanks left for the box, so its width marks where the next
  // word starts, and the box must end before it.
  QVERIFY(start + metrics.horizontalAdvance(text.left(text.indexOf("that"))) >
          box("Text4")->geometry().right());
  // Trimming drops trailing blanks, so this measures where the last visible word ends.
  QVERIFY(start + metrics.horizontalAdvance(text.trimmed()) < box("Text5")->x());
  for (KeyButton* key : window->findChildren<KeyButton*>()) {
    QVERIFY2(QFontMetrics(key->font()).horizontalAdvance(key->text()) <= key->captionArea().width(),
             qPrintable(key->objectName()));
  }
}

void FactoringWindowTest::doneHidesItAndKeepsWhatItHolds() {
  // A QPointer turns null if the window is deleted, so comparing it with the next open shows that
  // Done kept the same window.
  QPointer<FactoringWindow> window = open();
  QVERIFY(window);
  search("12", "7");
  // 3 and 4 multiply to 12 and add up to 7, and the pair is listed in both orders: 3, 4, then 4,
  // 3.
  QCOMPARE(factorEntries(), (QStringList{"3", "4", "4", "3"}));
  QCOMPARE(focused(), QStringLiteral("frmFactor.Picture1"));

  QTest::mouseClick(button("OK"), Qt::LeftButton);
  QVERIFY(!window->isVisible());
  QVERIFY(becomesActive(&driver_->window()));
  QCOMPARE(focused(), QStringLiteral("Form1.Picture1"));  // where Factor left it

  QCOMPARE(open(), window.data());
  QCOMPARE(factorEntries(), (QStringList{"3", "4", "4", "3"}));
  QCOMPARE(box("Text4")->text(), QStringLiteral("12"));
  search("16", "8");  // each search adds to what is there
  // 16 and 8 give 4 and 4, which is the same in either order and so adds two entries, not four.
  QCOMPARE(factorEntries(), (QStringList{"3", "4", "4", "3", "4", "4"}));
}

// Wherever the focus was before Done, the window shows again with its focus
// sink holding it.
void FactoringWindowTest::doneLeavesTheFocusOnTheSinkForItsNextShowing() {
  QPointer<FactoringWindow> window = open();
  QVERIFY(window);
  box("Text4")->setFocus();
  QCOMPARE(focused(), QStringLiteral("frmFactor.Text4"));
  // The key goes straight to the button without moving the focus, so Text4 still has it when Done
  // runs.
  QTest::keyClick(button("OK"), Qt::Key_Space);
  QVERIFY(!window->isVisible());
  QCOMPARE(open(), window.data());
  QCOMPARE(focused(), QStringLiteral("frmFactor.Picture1"));
}

void FactoringWindowTest::closingItsFrameDiscardsWhatItHolds() {
  QPointer<FactoringWindow> window = open();
  QVERIFY(window);
  search("12", "7");
  box("Text1")->setText("1");
  window->close();
  // The deletion comes later, through the event loop, so the pointer is polled until it is null.
  QTRY_VERIFY(window.isNull());
  QVERIFY(driver_->window().isVisible());

  QVERIFY(open());
  QVERIFY(factorEntries().isEmpty());
  QCOMPARE(box("Text4")->text(), QString());
  QCOMPARE(box("Text1")->text(), QStringLiteral("00000"));
  QCOMPARE(focused(), QStringLiteral("frmFactor.List1"));
}

void FactoringWindowTest::copiesIntoTheMemoryListAllOrNone() {
  CountingBell bell;
  // Counts refusals, so a copy that does not fit can be told from one that does.
  driver_->window().ringOnRefusal(bell);
  QVERIFY(open());
  search("12", "7");
  ListOfEntries& memory = driver_->window().commands().memoryList;
  memory.append("9");
  memory.select(0);
  // Index 1 is the first 4 of 3, 4, 4, 3. Command2 copies that entry and Command3 the whole list,
  // so memory goes from 9 to 9, 4 and then to 9, 4, 3, 4, 4, 3.
  factoring()->factorList().select(1);
  QTest::mouseClick(button("Command2"), Qt::LeftButton);
  QTest::mouseClick(button("Command3"), Qt::LeftButton);
  QCOMPARE(driver_->memoryEntries(), (QStringList{"9", "4", "3", "4", "4", "3"}));
  QCOMPARE(memory.selection(), 0);
  QCOMPARE(factoring()->factorList().selection(), 1);
  QCOMPARE(focused(), QStringLiteral("frmFactor.Picture1"));

  // Leaves one place too few for the four entries. A copy that stopped when the list was full
  // would leave kCapacity entries here instead of kCapacity - 3.
  memory.replaceAll(std::vector<std::string>(ListOfEntries::kCapacity - 3, "1"));
  QCOMPARE(bell.rings, 0);
  QTest::mouseClick(button("Command3"), Qt::LeftButton);  // four entries, room for three
  QCOMPARE(memory.count(), ListOfEntries::kCapacity - 3);
  QCOMPARE(bell.rings, 1);

  // Entry 1 is still selected, so removing it turns 3, 4, 4, 3 into 3, 4, 3 and leaves nothing
  // selected.
  QTest::mouseClick(button("Command4"), Qt::LeftButton);
  QCOMPARE(factorEntries(), (QStringList{"3", "4", "3"}));
  QCOMPARE(factoring()->factorList().selection(), ListOfEntries::kNoSelection);
  QTest::mouseClick(button("Command5"), Qt::LeftButton);
  QVERIFY(factorEntries().isEmpty());
}

void FactoringWindowTest::tabRunsFromNThroughTheHiddenQuadratic() {
  FactoringWindow* window = open();
  QVERIFY(window);
  const QWidget* container = window->findChild<QWidget*>("SSTab1");
  for (const char* name : {"Label1", "Text1", "Text2", "Text3", "Command1"}) {
    const QWidget* control = window->findChild<QWidget*>(name);
    // The controls lie outside the container's own rectangle, which clips them, yet they count as
    // visible to Qt and so stay in the tab order.
    QVERIFY2(!container->rect().intersects(control->geometry()), name);  // never seen
    QVERIFY2(control->isVisible() && control->isEnabled(), name);
  }
  box("Text4")->setFocus();
  // Sixteen names take fifteen presses, the last of which wraps from SSTab1 back to Text4.
  const QStringList expected = {"Text4",    "Command1", "Text3",  "Text2", "Text1",    "Text5",
                                "Command6", "Picture1", "List1",  "OK",    "Command2", "Command3",
                                "Command4", "Command5", "SSTab1", "Text4"};
  QStringList visited = {QApplication::focusWidget()->objectName()};
  for (int i = 1; i < expected.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // The main window also has a Text1 and a List1, so names alone would not show that the focus
    // had left this window.
    QCOMPARE(QApplication::focusWidget()->window(), window);
    visited << QApplication::focusWidget()->objectName();
  }
  QCOMPARE(visited, expected);
}

void FactoringWindowTest::spaceOnTheHiddenFactorAddsTheRoots() {
  QVERIFY(open());
  box("Text4")->setFocus();
  // Ctrl+A selects the box's 00000 so that the typed text replaces it; without the selection the
  // box would already hold its five characters.
  const auto typeAfterTab = [](const QString& text) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), text);
  };
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // to the hidden Factor
  typeAfterTab("6");                                          // c
  typeAfterTab("-5");                                         // b
  typeAfterTab("1");                                          // a
  // Goes from Text1 back over Text2 and Text3 to Command1.
  for (int i = 0; i < 3; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
  QCOMPARE(focused(), QStringLiteral("frmFactor.Command1"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  // The square of x, less 5x, plus 6 is zero at (5 + 1) / 2 = 3 and (5 - 1) / 2 = 2; the larger
  // root is listed first.
  QCOMPARE(factorEntries(), (QStringList{"3", "2"}));
  QCOMPARE(focused(), QStringLiteral("frmFactor.Picture1"));
}

QTEST_MAIN(FactoringWindowTest)
#include "factoring_window_test.moc"
