#pragma once

#include <array>
#include <string_view>

#include "ui/layout/twips.h"

namespace tallyfern {

enum class ControlKind { Container, List, Button, TextBox, Label, FocusSink };

// One control of the factoring window. Controls inside the container are
// placed within it; the others within the window's client area.
struct FactoringControl {
  const char* name;
  ControlKind kind;
  const char* caption;  // a button's or label's caption, a text box's first text
  TwipsRect place;
  bool inContainer;
  int tabIndex;
  int maxLength;            // text boxes only
  const char* spokenName;   // for screen readers; nullptr: the caption
  const char* description;  // for screen readers, where the name alone is not enough
  const char* command;      // a button's: the role of the command it runs
};

extern const std::array<FactoringControl, 17> kFactoringControls;

// The object name of the button that runs the command of the given role.
const char* factoringButtonRunning(std::string_view role);

namespace factoring_layout {
inline constexpr TwipsRect kOpening{1530, 1620, 4530, 4140};
inline constexpr const char* kContainer = "SSTab1";
}  // namespace factoring_layout

}  // namespace tallyfern
