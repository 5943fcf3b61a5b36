#include "ui/widgets/key_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace tallyfern {

KeyButton::KeyButton(const QString& caption, Face face, QWidget* parent)
    : QPushButton(caption, parent), face_(face) {
  QPalette colours = palette();
  if (face == Face::White) colours.setColor(QPalette::Button, Qt::white);
  if (face == Face::WindowColour) colours.setColor(QPalette::Button, colours.color(QPalette::Base));
  setPalette(colours);
}

QRect KeyButton::captionArea() const { return rect().adjusted(2, 1, -2, -1); }

void KeyButton::paintEvent(QPaintEvent* /*event*/) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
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
