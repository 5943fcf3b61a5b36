/*
 * Lets the style draw the button without its caption and then draws the caption over it with word
 * wrap, while the pressed picture of a typed key borrows the button's own down state until a
 * single-shot timer or a mouse press ends it.
 */
#include "ui/widgets/key_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace tallyfern {

KeyButton::KeyButton(const QString& caption, Face face, QWidget* parent)
    : QPushButton(caption, parent), face_(face) {
  pressedPicture_.setSingleShot(true);
  pressedPicture_.setInterval(100);
  connect(&pressedPicture_, &QTimer::timeout, this, [this] { setDown(false); });
  if (face != Face::White && face != Face::WindowColour) return;
  QPalette colours = palette();
  colours.setColor(QPalette::Button,
                   face == Face::White ? QColor(Qt::white) : colours.color(QPalette::Base));
  setPalette(colours);
}

void KeyButton::showPressedBriefly() {
  // Down with the timer idle means a real press holds the button, so it is left alone. Down with
  // the timer running is an earlier picture, whose 100 ms start again.
  if (isDown() && !pressedPicture_.isActive()) return;
  setDown(true);
  pressedPicture_.start();
}

// The mouse takes over from a typed key's picture: its release must find the button down.
void KeyButton::mousePressEvent(QMouseEvent* event) {
  pressedPicture_.stop();
  QPushButton::mousePressEvent(event);
}

QRect KeyButton::captionArea() const { return rect().adjusted(2, 1, -2, -1); }

void KeyButton::paintEvent(QPaintEvent* /*event*/) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  // The style would otherwise draw the caption too, on one line beneath the wrapped one.
  option.text.clear();
  painter.drawControl(QStyle::CE_PushButton, option);

  if (face_ == Face::Black) {
    painter.setPen(QPen(Qt::black, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(2, 2, -2, -2));
  }

  painter.setPen(palette().color(QPalette::ButtonText));
  painter.drawText(captionArea(), Qt::AlignCenter | Qt::TextWordWrap, text());
}

}  // namespace tallyfern
