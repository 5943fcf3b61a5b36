/*
 * Picks the window's font by trying smaller point sizes until the button captions and box numbers
 * fit and the sentence can be laid around its boxes. Positions and widths are read from the table
 * of controls, so the fitting follows changes made there. The sentence's word spacing is worked
 * out anew for each size tried, and once more for the size chosen.
 */
#include "ui/windows/factoring_window_font.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QString>
#include <algorithm>
#include <cstring>
#include <optional>

#include "ui/layout/font_fitting.h"
#include "ui/layout/twips.h"
#include "ui/windows/factoring_window_layout.h"

namespace tallyfern {
namespace {

constexpr double kSmallestPointSize = 6;
constexpr double kLargestWordSpacing = 4;  // pixels
constexpr double kGap = 2;                 // pixels between a word and a box

// The name must be one in the table, as the search result is dereferenced directly.
const FactoringControl& control(const char* name) {
  return *std::find_if(
      kFactoringControls.begin(), kFactoringControls.end(),
      [name](const FactoringControl& row) { return std::strcmp(row.name, name) == 0; });
}

QRect placeOf(const FactoringControl& row) { return toRect(row.place); }
double left(const char* name) { return placeOf(control(name)).left(); }
double right(const char* name) {
  const QRect place = placeOf(control(name));
  // QRect::right() is one pixel less than the true edge. Text4 starts at 66 and is 26 wide, so
  // this gives 92, not 91.
  return place.left() + place.width();
}

bool captionsFit(const QFontMetricsF& metrics) {
  for (const FactoringControl& row : kFactoringControls) {
    const int width = placeOf(row).width();
    // Four pixels are kept for the button's edges: "Copy to Mem" has 1260 twips, or 84 pixels, and
    // its caption may take 80.
    if (row.kind == ControlKind::Button &&
        metrics.horizontalAdvance(QString::fromUtf8(row.caption)) > width - 4)
      return false;
    // The widest number a box holds; Qt's own margins inside the frame are
    // taken back by the window.
    if (row.kind == ControlKind::TextBox &&
        metrics.horizontalAdvance(QString(row.maxLength, QLatin1Char('9'))) > width - 2)
      return false;
  }
  return true;
}

// The sentence's font: the word spacing that carries its blanks past n's
// box; none when no spacing lets it fit between the boxes.
std::optional<QFont> sentenceFont(QFont font) {
  const QString sentence = QString::fromUtf8(control("Label2").caption);
  // Two blanks in a row mark the gap for n's box. The single blank in "Factors of" is passed over,
  // so the gap starts at index 10.
  const qsizetype blanks = sentence.indexOf(QStringLiteral("  "));
  qsizetype secondWords = blanks;
  while (sentence[secondWords] == QLatin1Char(' ')) ++secondWords;
  const double start = left("Label2");
  for (double spacing = 0; spacing <= kLargestWordSpacing; spacing += 0.5) {
    font.setWordSpacing(spacing);
    const QFontMetricsF metrics(font);
    // The words after the gap would still start under n's box or too close to it, so wider blanks
    // are tried. They must start at pixel 94 or beyond, 2 past the box's edge at 92.
    if (start + metrics.horizontalAdvance(sentence.left(secondWords)) < right("Text4") + kGap)
      continue;
    // This is the smallest spacing that clears the box. More would only lengthen the sentence, so
    // a failure here ends the search. The first words must end by pixel 64 and the last by 163.
    const bool fits =
        start + metrics.horizontalAdvance(sentence.left(blanks)) <= left("Text4") - kGap &&
        start + metrics.horizontalAdvance(sentence.trimmed()) <= left("Text5") - kGap;
    return fits ? std::optional(font) : std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

FactoringFonts fittedFactoringFonts(QFont font) {
  const auto fits = [](const QFont& tried) {
    return captionsFit(QFontMetricsF(tried)) && sentenceFont(tried).has_value();
  };
  const auto pointSize = [](QFont& tried, double size) { tried.setPointSizeF(size); };
  if (const std::optional<QFont> fitted = firstFittingFont(
          font, pointSize, QFontInfo(font).pointSizeF(), 0.5, kSmallestPointSize, fits)) {
    // The second fit cannot be empty, because the same font has just passed the test that requires
    // it.
    return {*fitted, *sentenceFont(*fitted)};
  }
  font.setPointSizeF(kSmallestPointSize);
  return {font, font};
}

}  // namespace tallyfern
