/*
 * Keeps the full text in text_ and gives QLabel a shortened one-line copy, which is also what
 * shownTextChanged reports.
 */
#include "ui/widgets/display_label.h"

#include <QMouseEvent>

#include "core/text.h"
#include "ui/text/one_line_text.h"
#include "ui/text/qt_text.h"

namespace tallyfern {
namespace {

// UTF-8 spends at most 3 bytes on a UTF-16 unit, so the last 800 bytes of a long text still decode
// to more than 200 units.
constexpr std::size_t kShownBytes = DisplayLabel::kShownCharacters * 4;

QString shownPart(const std::string& text) {
  const std::string_view end = text::lastUnits(text, kShownBytes);
  QString shown = QString::fromUtf8(end.data(), static_cast<qsizetype>(end.size()));
  // The byte cut alone can leave too much: 800 ASCII bytes decode to 800 units, of which the last
  // 200 stay.
  shown = qtStringOf(text::lastUnits(utf16Of(shown), std::size_t{DisplayLabel::kShownCharacters}))
              .toString();
  blankControlCharacters(shown);
  return shown;
}

}  // namespace

DisplayLabel::DisplayLabel(QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  setFrameShape(QFrame::Box);
  setLineWidth(1);
  setAutoFillBackground(true);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, Qt::white);
  setPalette(colours);
  setAccessibleDescription(tr("Display"));
  setText(std::string("0"));
}

void DisplayLabel::setText(const std::string& text) {
  text_ = text;
  QLabel::setText(shownPart(text_));
  // QLabel::text() is named in full because plain text() returns the whole, uncut string.
  emit shownTextChanged(QLabel::text());
}

void DisplayLabel::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton)
    emit rightButtonReleased(event->globalPosition().toPoint());
  QLabel::mouseReleaseEvent(event);
}

}  // namespace tallyfern
