#include "ui/announcer.h"

#include <QTimer>

#include "ui/accessible_role.h"

namespace tallyfern {

Announcer::Announcer(QWidget* window) : QWidget(window), notification_(new QWidget(this)) {
  setObjectName(QStringLiteral("announcer"));
  setAccessibleRole(this, QAccessible::StatusBar);
  setAccessibleRole(notification_, QAccessible::Notification);
  setFocusPolicy(Qt::NoFocus);
  // Left of the client area, like the focus sink: never seen.
  setGeometry(-40, 0, 2, 2);
  notification_->setGeometry(0, 0, 1, 1);
  notification_->hide();
}

void Announcer::sayResult(const QString& text) { queue(text, false); }

void Announcer::saySummary(const QString& text) { queue(text, true); }

QString Announcer::lastMessage() const { return notification_->accessibleName(); }

void Announcer::queue(const QString& text, bool summary) {
  if (pendingIsSummary_ && !summary && queued_) return;
  pending_ = text;
  pendingIsSummary_ = summary;
  if (queued_) return;
  queued_ = true;
  QTimer::singleShot(0, this, &Announcer::announce);
}

// Only its appearing is spoken; a blank result appears as nothing to say.
void Announcer::announce() {
  queued_ = false;
  pendingIsSummary_ = false;
  notification_->hide();
  notification_->setAccessibleName(pending_.trimmed());
  if (!pending_.trimmed().isEmpty()) notification_->show();
}

}  // namespace tallyfern
