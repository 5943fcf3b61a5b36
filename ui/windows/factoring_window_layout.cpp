/*
 * Holds the table from which the factoring window is built, and finds the button that runs a given
 * command. Places are in twips, 15 to a pixel, and those of rows in the container are relative to
 * it, so its row comes first. Rows are created in table order, but Tab follows the tab indexes,
 * which run from 0 to 16 without repeats. A null command marks a row that runs nothing. The shift
 * of the quadratic group is 5000 pixels to the left, which leaves even its rightmost control far
 * outside the container.
 */
#include "ui/windows/factoring_window_layout.h"

namespace tallyfern {

namespace {
// The quadratic group (Label1, Text1 to Text3, Command1) lies this far left
// of the container's visible area: never seen and never clicked, yet
// reached with the Tab key.
constexpr int kHiddenGroupShift = -75000;
}  // namespace

// clang-format off
const std::array<FactoringControl, 17> kFactoringControls = {{
    {"SSTab1", ControlKind::Container, "", {225, 135, 4110, 1725}, false, 6, 0,
     "Factor pairs", "Finds the factor pairs of n whose sum or difference is s", nullptr},
    {"List1", ControlKind::List, "", {240, 2025, 2580, 2010}, false, 0, 0,
     "Factors", nullptr, nullptr},
    {"OK", ControlKind::Button, "Done", {3105, 2010, 1245, 495}, false, 1, 0,
     nullptr, "Hide the factoring window", "done"},
    {"Command2", ControlKind::Button, "Copy to Mem", {3105, 2670, 1260, 345}, false, 2, 0,
     nullptr, "Copy the selected entry to the memory list",
     "copy-to-memory"},
    {"Command3", ControlKind::Button, "Copy All to Mem", {3105, 3030, 1260, 345}, false, 3, 0,
     nullptr, "Copy every entry to the memory list",
     "copy-all-to-memory"},
    {"Command4", ControlKind::Button, "Remove", {3090, 3390, 1275, 345}, false, 4, 0,
     nullptr, "Remove the selected entry", "remove"},
    {"Command5", ControlKind::Button, "Remove All", {3090, 3750, 1275, 345}, false, 5, 0,
     nullptr, "Empty the factoring list", "remove-all"},
    {"Picture1", ControlKind::FocusSink, "", {-270, 495, 195, 240}, false, 16, 0,
     "Factoring", "Tab leads to the factoring list", nullptr},
    {"Label2", ControlKind::Label, "Factors of           that add up to ",
     {255, 885, 2235, 195}, true, 12, 0, "Factors of n that add up to s", nullptr, nullptr},
    {"Text4", ControlKind::TextBox, "", {990, 735, 390, 345}, true, 7, 4,
     "n", "The number to factor", nullptr},
    {"Text5", ControlKind::TextBox, "", {2475, 735, 390, 345}, true, 14, 4,
     "s", "The sum or the difference of the two factors", nullptr},
    {"Command6", ControlKind::Button, "Factor", {2685, 1200, 1020, 375}, true, 15, 0,
     nullptr, "List the factor pairs of n whose sum or difference is s",
     "factor-pairs"},
    {"Label1", ControlKind::Label, "           X^2 +                  + ",
     {kHiddenGroupShift + 390, 795, 1860, 195}, true, 13, 0, "a X squared plus b X plus c", nullptr, nullptr},
    {"Text1", ControlKind::TextBox, "00000", {kHiddenGroupShift + 225, 720, 615, 315}, true, 11, 5,
     "a", "The coefficient of X squared", nullptr},
    {"Text2", ControlKind::TextBox, "00000", {kHiddenGroupShift + 1365, 720, 615, 315}, true, 10, 5,
     "b", "The coefficient of X", nullptr},
    {"Text3", ControlKind::TextBox, "00000", {kHiddenGroupShift + 2340, 720, 615, 315}, true, 9, 5,
     "c", "The constant term", nullptr},
    {"Command1", ControlKind::Button, "Factor", {kHiddenGroupShift + 2730, 1185, 1020, 375}, true, 8, 0,
     "Quadratic roots", "List the real roots of a X squared plus b X plus c",
     "quadratic-roots"},
}};
// clang-format on

const char* factoringButtonRunning(std::string_view role) {
  // The first row with an equal command wins, so a command should belong to one button. Whole
  // strings are compared: "remove" gives "Command4" and is not confused with "remove-all", which
  // gives "Command5".
  for (const FactoringControl& control : kFactoringControls) {
    // The null test must come first, because comparing a string_view with a null char pointer is
    // undefined. The name returned is a string literal and stays valid for the whole run.
    if (control.command && role == control.command) return control.name;
  }
  // No button runs this command, so callers must be ready for null.
  return nullptr;
}

}  // namespace tallyfern
