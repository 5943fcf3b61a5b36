#pragma once

#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/number_text.h"
#include "support/fakes.h"
#include "tape/tape_buffer.h"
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

  // One keypad press, named by its caption: "7", ".", "+/-", "MOD", "=",
  // "C", "CE" or "<-".
  void press(const std::string& key) {
    static const std::map<std::string, int> indexes = {
        {".", 10},   {"+/-", 11}, {"/", 12},   {"*", 13},  {"-", 14},  {"+", 15},
        {"x^y", 16}, {"y~x", 17}, {"AND", 18}, {"OR", 19}, {"MOD", 20}};
    if (key == "=") return calc.equal_Click();
    if (key == "C") return calc.C_Click();
    if (key == "CE") return calc.CE_Click();
    if (key == "<-") return calc.back_Click();
    if (key.size() == 1 && key[0] >= '0' && key[0] <= '9') return calc.number_Click(key[0] - '0');
    calc.number_Click(indexes.at(key));
  }

  // Presses separated by blanks: "1 2 + 3 =".
  void type(const std::string& keys) {
    std::istringstream in(keys);
    for (std::string key; in >> key;) press(key);
  }

  // Makes x the current operand, shown as its number text.
  void enter(double x) {
    calc.setCurrent(x);
    display.setText(numberText(x));
  }
};

}  // namespace tallyfern::testing
