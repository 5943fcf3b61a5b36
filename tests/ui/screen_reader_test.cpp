// The listener below is a plugin built into this program.
#define QT_STATICPLUGIN

#include <QAccessible>
#include <QAccessibleBridge>
#include <QAccessibleBridgePlugin>
#include <QApplication>
#include <QRegularExpression>
#include <QtPlugin>
#include <QtTest>
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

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

using Heard = std::pair<QAccessible::Event, QObject*>;
std::vector<Heard> heard;

// Hears what the program tells assistive technology, as the desktop's
// bridge (AT-SPI on Linux) does, on any platform: updates reach the bridges
// whether or not a screen reader is running.
class Listener final : public QAccessibleBridge {
 public:
  void setRootObject(QAccessibleInterface* /*root*/) override {}
  void notifyAccessibilityUpdate(QAccessibleEvent* event) override {
    heard.emplace_back(event->type(), event->object());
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
  void eachNewDisplayIsAnnouncedWhereTheFocusIs_data();
  void eachNewDisplayIsAnnouncedWhereTheFocusIs();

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
    driver_->click("view");
  }
}

void ScreenReaderTest::eachNewDisplayIsAnnouncedWhereTheFocusIs_data() {
  QTest::addColumn<QString>("before");
  QTest::addColumn<QString>("key");
  QTest::addColumn<QString>("announced");
  QTest::newRow("a digit") << ""
                           << "7"
                           << "Display 7";
  QTest::newRow("a result") << "1 plus 2"
                            << "equals"
                            << "Display 3";
  QTest::newRow("an error") << "8 divide 0"
                            << "equals"
                            << "Display Error";
  QTest::newRow("a function") << "9"
                              << "square"
                              << "Display 81";
}

// The focus sink holds the focus when the display changes; its name follows
// the display, and screen readers speak the new name of the control that has
// the focus.
void ScreenReaderTest::eachNewDisplayIsAnnouncedWhereTheFocusIs() {
  QFETCH(QString, before);
  QFETCH(QString, key);
  QFETCH(QString, announced);
  driver_->click(before);
  heard.clear();
  driver_->click(key);

  QWidget* focus = QApplication::focusWidget();
  QCOMPARE(focus->objectName(), QStringLiteral("Picture1"));
  const auto namesOfFocus =
      std::count(heard.begin(), heard.end(), Heard(QAccessible::NameChanged, focus));
  QCOMPARE(namesOfFocus, 1);
  QCOMPARE(QAccessible::queryAccessibleInterface(focus)->text(QAccessible::Name), announced);
}

QTEST_MAIN(ScreenReaderTest)
#include "screen_reader_test.moc"
