#include <QAccessible>
#include <QApplication>
#include <QRegularExpression>
#include <QtTest>
#include <memory>
#include <utility>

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

}  // namespace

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
    driver_->click("Command1");
  }
}

QTEST_MAIN(ScreenReaderTest)
#include "screen_reader_test.moc"
