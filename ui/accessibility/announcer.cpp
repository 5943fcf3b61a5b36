/*
 * Gathers the messages of a command into one pending text and hands it to screen readers once a
 * single-shot timer fires. Both say functions feed queue(), which starts the timer for the first
 * message alone; announce() then clears the flags, so that the next message starts a new wait.
 */
#include "ui/accessibility/announcer.h"

#include <QAccessible>
#include <QTimer>

#include "ui/accessibility/accessible_role.h"

namespace tallyfern {

Announcer::Announcer(QWidget* window) : QWidget(window) {
  setObjectName(QStringLiteral("announcer"));
  setAccessibleRole(this, QAccessible::StatusBar);
  setAccessibleName(tr("Results"));
  setFocusPolicy(Qt::NoFocus);
  // Left of the client area, like the focus sink: never seen.
  setGeometry(-40, 0, 2, 2);
}

void Announcer::sayResult(const QString& text) { queue(text, false); }

void Announcer::saySummary(const QString& text) { queue(text, true); }

QString Announcer::lastMessage() const { return lastMessage_; }

void Announcer::queue(const QString& text, bool summary) {
  // A waiting summary is kept over a later result, while a later summary still replaces it.
  if (pendingIsSummary_ && !summary && queued_) return;
  pending_ = text;
  pendingIsSummary_ = summary;
  // The running timer is not restarted: results at 0 and 100 ms make one announcement at about 150
  // ms, with the second text.
  if (queued_) return;
  queued_ = true;
  QTimer::singleShot(kSettle, this, &Announcer::announce);
}

void Announcer::announce() {
  queued_ = false;
  pendingIsSummary_ = false;
  lastMessage_ = pending_.trimmed();
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  if (lastMessage_.isEmpty()) return;
  QAccessibleAnnouncementEvent event(this, lastMessage_);
  QAccessible::updateAccessibility(&event);
#else
  delete notification_;
  if (lastMessage_.isEmpty()) return;
  notification_ = new QWidget(this);
  setAccessibleRole(notification_, QAccessible::Notification);
  notification_->setAccessibleName(lastMessage_);
  notification_->setGeometry(0, 0, 1, 1);
  notification_->show();
#endif
}

}  // namespace tallyfern
