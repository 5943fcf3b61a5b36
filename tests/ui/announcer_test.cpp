#include "ui/accessibility/announcer.h"

#include <QCoreApplication>
#include <QWidget>
#include <QtTest>

using tallyfern::Announcer;

// Where Qt has no announcements, each message is an object that appears.
constexpr bool kAnnouncesByObjects = QT_VERSION < QT_VERSION_CHECK(6, 8, 0);

// What the announcer leaves for a screen reader to find.
class AnnouncerTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    window_ = std::make_unique<QWidget>();
    announcer_ = new Announcer(window_.get());
    window_->show();
  }
  void cleanup() { window_.reset(); }

  void manyMessagesLeaveOneNotification();
  void messagesAreSpokenWithoutSurroundingBlanks_data();
  void messagesAreSpokenWithoutSurroundingBlanks();
  void messagesWithinTheSettlingTimeMakeOneAnnouncement();

 private:
  // Announces each message after a command of its own.
  void announce(const QStringList& messages) {
    for (const QString& message : messages) {
      announcer_->sayResult(message);
      QTRY_VERIFY(!announcer_->isWaiting());
    }
  }
  QList<QWidget*> notifications() const {
    return announcer_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  }

  std::unique_ptr<QWidget> window_;
  Announcer* announcer_ = nullptr;
};

void AnnouncerTest::manyMessagesLeaveOneNotification() {
  QStringList messages;
  for (int i = 0; i < 6; ++i) messages << QString::number(i);
  announce(messages);
  QCOMPARE(notifications().size(), kAnnouncesByObjects ? 1 : 0);
  QCOMPARE(announcer_->lastMessage(), QStringLiteral("5"));
}

void AnnouncerTest::messagesAreSpokenWithoutSurroundingBlanks_data() {
  QTest::addColumn<QStringList>("messages");
  QTest::addColumn<QString>("spoken");  // empty: nothing left to be heard
  QTest::addColumn<int>("shown");       // notifications left
  QTest::newRow("blanks around a result") << QStringList{" \t3 \n"} << "3" << 1;
  QTest::newRow("blanks inside stay") << QStringList{" Memory: 1, 2. "} << "Memory: 1, 2." << 1;
  QTest::newRow("a blank message") << QStringList{"   "} << "" << 0;
  QTest::newRow("a blank message after a result") << QStringList{"7", " "} << "" << 0;
}

void AnnouncerTest::messagesAreSpokenWithoutSurroundingBlanks() {
  QFETCH(QStringList, messages);
  QFETCH(QString, spoken);
  QFETCH(int, shown);
  announce(messages);
  QCOMPARE(announcer_->lastMessage(), spoken);
  QCOMPARE(notifications().size(), kAnnouncesByObjects ? shown : 0);
  for (QWidget* notification : notifications()) QCOMPARE(notification->accessibleName(), spoken);
}

// Typing "65" quickly: the key 6 is still settling when 5 comes.
void AnnouncerTest::messagesWithinTheSettlingTimeMakeOneAnnouncement() {
  announcer_->sayResult(QStringLiteral("?"));
  announcer_->sayResult(QStringLiteral("A"));
  QVERIFY(announcer_->lastMessage().isEmpty());  // nothing yet: the key's echo goes first
  QTRY_VERIFY(!announcer_->isWaiting());
  QCOMPARE(announcer_->lastMessage(), QStringLiteral("A"));
}

QTEST_MAIN(AnnouncerTest)
#include "announcer_test.moc"
