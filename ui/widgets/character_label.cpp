/*
 * Chooses at each paint, from the label's current text, between two ways of drawing: a lone
 * character with a control abbreviation is drawn as that abbreviation in a frame, and anything
 * else goes to QLabel's own painting.
 */
#include "ui/widgets/character_label.h"

#include <QPainter>

#include "core/text.h"

namespace tallyfern {
namespace {

// The abbreviation drawn for a control picture ("LF" for "␊"), or empty.
QString controlAbbreviation(const QString& character) {
  // An empty text stops here too, before character[0] is read.
  if (character.size() != 1) return {};
  const std::string_view abbreviation = text::controlAbbreviation(character[0].unicode());
  return QString::fromLatin1(abbreviation.data(), static_cast<qsizetype>(abbreviation.size()));
}

}  // namespace

CharacterLabel::CharacterLabel(QWidget* parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }

void CharacterLabel::paintEvent(QPaintEvent* event) {
  const QString abbreviation = controlAbbreviation(text());
  if (abbreviation.isEmpty()) {
    QLabel::paintEvent(event);
    return;
  }
  QPainter painter(this);
  QFont small = font();
  small.setPointSizeF(font().pointSizeF() * 0.875);
  painter.setFont(small);
  const QFontMetrics metrics(small);
  QRect box(0, 0, metrics.horizontalAdvance(abbreviation) + 5, metrics.height() + 2);
  box.moveTop((height() - box.height()) / 2);
  painter.setPen(palette().color(foregroundRole()));
  // A one-pixel pen draws a rectangle one pixel wider and taller than its size, so the frame is
  // shrunk by one to stay inside box.
  painter.drawRect(box.adjusted(0, 0, -1, -1));
  painter.drawText(box, Qt::AlignCenter, abbreviation);
}

}  // namespace tallyfern
