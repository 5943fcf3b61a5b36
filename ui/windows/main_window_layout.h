#pragma once

#include <QString>
#include <array>
#include <string_view>

#include "ui/layout/twips.h"
#include "ui/widgets/key_button.h"

namespace tallyfern {

// One push button of the main window: what it is called, shows and does.
struct ButtonEntry {
  const char* name;
  const char* caption;
  const char* spokenName;  // for screen readers, where the caption is symbols; nullptr: the caption
  TwipsRect place;
  int tabIndex;
  Face face;
  bool arrowPointer;
  const char* description;  // for screen readers, where the name alone is not enough
  const char* command;      // the role of the command it runs
};

// The 21 keypad keys, number(0) to number(20), each running the keypad
// command of its index. Digit keys are stored with the caption "1"; loading
// the window labels them.
struct KeyEntry {
  const char* caption;
  const char* spokenName;
  TwipsRect place;
  int tabIndex;
  Face face;
  const char* description;
};

enum class LineColour { Black, White, Default };

struct GrooveLine {
  int x1, y1, x2, y2;
  LineColour colour;
};

extern const std::array<KeyEntry, 21> kKeypad;
extern const std::array<ButtonEntry, 29> kButtons;
extern const std::array<GrooveLine, 8> kGrooves;

QString keypadButtonName(int index);  // "number(index)"

// The object name of the button that runs the command of the given role.
QString buttonRunning(std::string_view role);

namespace layout {
inline constexpr TwipsRect kPicture{30, 15, 525, 495};
inline constexpr TwipsRect kDisplay{585, 105, 2205, 300};
inline constexpr TwipsRect kTapeLabel{4095, 30, 1425, 195};
inline constexpr TwipsRect kTape{4095, 240, 2910, 3405};
inline constexpr TwipsRect kMemoryLabel{4095, 3750, 1275, 240};
inline constexpr TwipsRect kMemoryList{4095, 3975, 2655, 840};
inline constexpr TwipsRect kFocusSink{-400, 4335, 345, 195};
inline constexpr int kTapeTabIndex = 23;
inline constexpr int kMemoryListTabIndex = 27;
inline constexpr int kFocusSinkTabIndex = 51;

// Client sizes of the two views. The compact view shows the display, the
// keypad block and the view toggle, and stops short of the grooves.
inline constexpr TwipsRect kOpening{1455, 1695, 7110, 4935};
inline constexpr int kCompactWidth = 2880;
inline constexpr int kCompactHeight = 3690;
}  // namespace layout

}  // namespace tallyfern
