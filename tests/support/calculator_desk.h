#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/calculator.h"
#include "core/number_text.h"
#include "memory/in_memory_list.h"
#include "support/fakes.h"
#include "tape/tape_buffer.h"

namespace tallyfern::testing {

// The calculator with the display, tape, focus sink and memory list it
// works on, all held in memory, loaded as at the program's start.
struct CalculatorDesk {
  TextDisplay display;
  TapeBuffer tape;
  FocusRecorder focus;
  InMemoryList list;
  Calculator calc{display, tape, focus};

  explicit CalculatorDesk(std::vector<std::string> entries = {}) : list(std::move(entries)) {
    calc.Form_Load();
  }

  // Makes x the current operand, shown as its number text.
  void enter(double x) {
    calc.current() = x;
    display.setText(numberText(x));
  }
};

}  // namespace tallyfern::testing
