#pragma once

#include <array>
#include <string_view>

#include "windows/main_window_commands.h"

namespace tallyfern {

// What the main window itself does after a command: the commands' state
// is not all a button changes.
enum class WindowPart { None, ToggleView, Graph, CharacterCodes, Factoring };

// One command a button of the main window runs. Its role is how scripts
// and tests name it ("1 2 plus equals"); run returns false when the command
// is refused, and the window beeps.
struct MainWindowCommand {
  const char* role;
  bool (*run)(MainWindowCommands&);
  bool touchesMemoryList;  // may change the memory list's entries or selection
  WindowPart windowPart;
};

// The 21 keypad keys first, in keypad order, then the other buttons.
extern const std::array<MainWindowCommand, 50> kMainWindowCommands;

// The command of the given role; nullptr when there is none.
const MainWindowCommand* findMainWindowCommand(std::string_view role);

}  // namespace tallyfern
