/*
 * Wires the command groups to one calculator, and those that need the memory list to one shared
 * list.
 */
#include "windows/main_window_commands.h"

namespace tallyfern {

// Members are built in declaration order, so memoryList and calculator exist before the groups
// that receive them.
MainWindowCommands::MainWindowCommands(Display& display, Tape& tape, Clipboard& systemClipboard,
                                       Focus& focus)
    : calculator(display, tape, focus),
      scientific(calculator, display, tape, focus),
      memory(memoryList, calculator, display, focus),
      statistics(memoryList, calculator, display, focus),
      divisors(calculator, tape, memoryList, focus),
      clipboard(calculator, display, systemClipboard, focus) {}

}  // namespace tallyfern
