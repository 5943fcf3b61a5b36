#include "ui/accessibility/announcer.h"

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

QString Announcer::lastMessage() const {
  return notification_ ? notification_->accessibleName() : QString();
}

void Announcer::queue(const QString& text, bool summary) {
  if (pendingIsSummary_ && !summary && queued_) return;
  pending_ = text;
  pendingIsSummary_ = summary;
  if (queued_) return;
  queued_ = true;
  QTimer::singleShot(0, this, &Announcer::announce);
}

void Announcer::announce() {
  queued_ = false;
  pendingIsSummary_ = false;
  delete notification_;
  const QString message = pending_.trimmed();
  if (message.isEmpty()) return;
  notification_ = new QWidget(this);
  setAccessibleRole(notification_, QAccessible::Notification);
  notification_->setAccessibleName(message);
  notification_->setGeometry(0, 0, 1, 1);
  notification_->show();
}

}  // namespace tallyfern
