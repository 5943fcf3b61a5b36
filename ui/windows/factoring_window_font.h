#pragma once

#include <QFont>

namespace tallyfern {

// The factoring window's layout was drawn for a narrow 8-point system font;
// most desktops' fonts run wider. This is the largest size, from the given
// font's downwards, at which every button caption fits its button on one
// line, the numbers fill their boxes, and the sentence "Factors of ... that
// add up to ..." reads around the boxes set into its blanks: its first
// words end before n's box, its blanks reach past it (widened a little
// where the font's blanks are narrow), and its last words end before s's
// box. A font too wide at every size gives the smallest tried.
struct FactoringFonts {
  QFont window;
  QFont sentence;  // the window's, with wider blanks where needed
};
FactoringFonts fittedFactoringFonts(QFont font);

}  // namespace tallyfern
