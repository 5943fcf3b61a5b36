/*
 * Paints a label whose text is a single control picture as a small framed abbreviation, and other
 * text as QLabel does. The lookup is made from the current text at each paint, so no state has to
 * follow a change of text.
 */
#include "ui/character_label.h"

#include <QPainter>
#include <array>

namespace tallyfern {
namespace {

constexpr char16_t kFirstControlPicture = 0x2400;

// The pictures of codes 0 to 32, then that of 127.
constexpr std::array<const char*, 34> kAbbreviations = {
    "NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL", "BS",  "HT",  "LF",  "VT",
    "FF",  "CR",  "SO",  "SI",  "DLE", "DC1", "DC2", "DC3", "DC4", "NAK", "SYN", "ETB",
    "CAN", "EM",  "SUB", "ESC", "FS",  "GS",  "RS",  "US",  "SP",  "DEL"};

// The abbreviation drawn for a control picture ("LF" for "␊"), or empty.
QString controlAbbreviation(const QString& character) {
  if (character.size() != 1) return {};
  const char16_t c = character[0].unicode();
  // The distance from the first picture is the table index: U+240A gives 10, "LF", and U+2421
  // gives 33, the last entry, "DEL".
  if (c < kFirstControlPicture || c >= kFirstControlPicture + kAbbreviations.size()) return {};
  return QString::fromLatin1(kAbbreviations[c - kFirstControlPicture]);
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
  // The extra width and height leave room for the frame around the text.
  QRect box(0, 0, metrics.horizontalAdvance(abbreviation) + 5, metrics.height() + 2);
  box.moveTop((height() - box.height()) / 2);
  painter.setPen(palette().color(foregroundRole()));
  // With a one-pixel pen drawRect covers one pixel more to the right and below, so the rectangle
  // is made one smaller to keep the frame inside the box.
  painter.drawRect(box.adjusted(0, 0, -1, -1));
  painter.drawText(box, Qt::AlignCenter, abbreviation);
}

}  // namespace tallyfern
