#pragma once

#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/number_text.h"
#include "support/fakes.h"
#include "tape/tape_buffer.h"
#include "windows/main_window_command_table.h"
#include "windows/main_window_commands.h"

namespace tallyfern::testing {

// The main window's commands with an in-memory display, tape, clipboard and
// focus sink, loaded as at the program's start.
struct CalculatorDesk {
  TextDisplay display;
  TapeBuffer tape;
  TextClipboard clipboard;
  FocusRecorder focus;
  MainWindowCommands mainWindow{display, tape, clipboard, focus};
  EntryList& list = mainWindow.memoryList;
  Calculator& calc = mainWindow.calculator;

  explicit CalculatorDesk(std::vector<std::string> entries = {}) {
    list.replaceAll(entries);
    calc.Form_Load();
  }

  // Runs the commands named by role, separated by blanks, as their buttons
  // do: "1 2 plus 3 equals".
  void type(const std::string& roles) {
    std::istringstream in(roles);
    for (std::string role; in >> role;) press(role);
  }

  // False when the command was refused, as the window's bell tells.
  bool press(const std::string& role) {
    const MainWindowCommand* command = findMainWindowCommand(role);
    if (!command) throw std::invalid_argument("no command " + role);
    return command->run(mainWindow);
  }

  // Makes x the current operand, shown as its number text.
  void enter(double x) {
    calc.setCurrent(x);
    display.setText(numberText(x));
  }
};

}  // namespace tallyfern::testing
