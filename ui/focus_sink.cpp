#include "ui/focus_sink.h"

#include <QKeyEvent>

namespace tallyfern {

FocusSink::FocusSink(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setAccessibleDescription(tr("Type A to add the display to the memory list"));
}

// Setting the name sends the name-changed event screen readers listen for;
// a display set again to what it shows says nothing new.
void FocusSink::followDisplay(const QString& shown) {
  const QString name = tr("Display %1").arg(shown).trimmed();
  if (name != accessibleName()) setAccessibleName(name);
}

void FocusSink::keyPressEvent(QKeyEvent* event) {
  const QString typed = event->text();
  if (typed.isEmpty()) {
    QWidget::keyPressEvent(event);
    return;
  }
  for (const QChar c : typed) emit characterTyped(static_cast<std::int16_t>(c.unicode()));
}

}  // namespace tallyfern
