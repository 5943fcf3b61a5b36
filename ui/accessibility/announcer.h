#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <chrono>

namespace tallyfern {

// Tells screen readers the outcome of a command without moving the focus.
// Where Qt has announcements (6.8 on), each message is one, spoken as it
// stands. Before that, screen readers speak a notification as it appears
// (some leave out its role when it sits in a status bar): so this is an
// unseen status bar in which each message appears as a new notification,
// taking the place of the one before. Messages given while one
// command runs make one announcement, after the command, so a result is
// spoken once and never a text the command went past. A screen reader reads
// the text when it gets to the event, perhaps a few commands later: the
// notification before goes as the next appears, so none of them is heard
// late with another's text.
class Announcer final : public QWidget {
  Q_OBJECT

 public:
  explicit Announcer(QWidget* window);

  // The command's result, unless a summary is said in the same command.
  void sayResult(const QString& text);
  // What the command did to a list: it takes the place of a result.
  void saySummary(const QString& text);

  // The last message announced, empty before the first.
  QString lastMessage() const;
  // Whether a message waits to be announced.
  bool isWaiting() const { return queued_; }

  // How long a message waits. Some screen readers read the keys from the
  // display server and speak each key as it is pressed, cutting off what
  // they were saying: a result that came at once with the key ("A" for the
  // code 65) would be cut off by the key's own echo ("5"). Waiting this
  // long lets the echo go first; a command that follows within it makes
  // one announcement with the first, of the later outcome.
  static constexpr std::chrono::milliseconds kSettle{150};

 private:
  void queue(const QString& text, bool summary);
  void announce();

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
  QPointer<QWidget> notification_;  // the last message shown
#endif
  QString lastMessage_;
  QString pending_;
  bool pendingIsSummary_ = false;
  bool queued_ = false;
};

}  // namespace tallyfern
