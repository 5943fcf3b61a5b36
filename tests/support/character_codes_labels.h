#pragma once

#include <string>
#include <string_view>

#include "windows/character_codes.h"

namespace tallyfern::testing {

// The character codes window's two result labels, as its conversions set
// them: blank until their box is edited, and kept when the box's new text
// converts to nothing.
struct CharacterCodesLabels {
  std::string characterShown;
  std::string codeShown;

  void codeBoxEdited(std::string_view text) {
    if (const auto shown = characterForCodeText(text)) characterShown = *shown;
  }
  // The text as the window reads it: a letter typed with separate accents
  // already composed into the one letter it reads as.
  void characterBoxEdited(std::string_view text) {
    if (const auto shown = codeForCharacterText(text)) codeShown = *shown;
  }
};

}  // namespace tallyfern::testing
