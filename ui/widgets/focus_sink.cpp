/*
 * Turns key presses into characterTyped signals, one for each UTF-16 unit of the event's text, and
 * leaves keys without text to QWidget.
 */
#include "ui/widgets/focus_sink.h"

#include <QKeyEvent>

namespace tallyfern {

FocusSink::FocusSink(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setAccessibleName(tr("Display"));
  setAccessibleDescription(tr("Type A to add the display to the memory list"));
}

void FocusSink::keyPressEvent(QKeyEvent* event) {
  const QString typed = event->text();
  if (typed.isEmpty()) {
    QWidget::keyPressEvent(event);
    return;
  }
  // A unit of 0x8000 or above arrives as a negative code.
  for (const QChar c : typed) emit characterTyped(static_cast<std::int16_t>(c.unicode()));
}

}  // namespace tallyfern
