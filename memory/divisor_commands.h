#pragma once

#include "core/calculator.h"
#include "core/focus.h"
#include "memory/list_of_entries.h"
#include "tape/tape.h"

namespace tallyfern {

// "Factors to Tape" and "Factors to Mem": the divisors of the current
// operand go to the tape or to the end of the memory list. Neither changes
// the operands, cn, op, decimal or the display.
class DivisorCommands {
 public:
  DivisorCommands(Calculator& calculator, Tape& tape, ListOfEntries& list, Focus& focus);

  // One tape line per divisor, then the separator line if there was any.
  void factorsToTape();

  // One entry per divisor, appended in one batch; the selection stays. When
  // they do not all fit in the list, none is appended and it returns false,
  // so the window can say that the list refused them.
  bool factorsToMemory();

 private:
  Calculator& calculator_;
  Tape& tape_;
  ListOfEntries& list_;
  Focus& focus_;
};

}  // namespace tallyfern
