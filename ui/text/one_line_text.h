#pragma once

#include <QString>

namespace tallyfern {

// Replaces control characters (line breaks, tabs, NUL...) with blanks so a
// text shows on one line; returns whether any were replaced.
inline bool blankControlCharacters(QString& text) {
  bool blanked = false;
  for (QChar& c : text) {
    if (c.unicode() < 0x20 || c.unicode() == 0x7F) {
      c = QLatin1Char(' ');
      blanked = true;
    }
  }
  return blanked;
}

}  // namespace tallyfern
