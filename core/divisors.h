#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/calculator.h"
#include "core/focus.h"
#include "memory/memory_list.h"
#include "tape/tape.h"

namespace tallyfern {

// The whole-number divisors that Factors lists for an operand, ascending.
// n is the operand's magnitude and r is n as its number text reads (15
// significant digits); Mod rounds r to a whole number, halves to even. The
// list holds every i from 1 up to n with r Mod i = 0, so for a whole n it is
// exactly the divisors of n, while 7.5 gives 1, 2, 4 (r becomes 8 but the
// candidates stop at 7) and 6.5 gives 1, 2, 3, 6.
//
// No list at all (nullopt) when Mod cannot take r: r rounds outside the
// 32-bit range (from 2147483647.5 on), or the operand is not finite.
//
// Pairs of divisors are found up to the square root of r, so even the
// largest operand takes some 23,000 to 46,000 steps rather than two billion.
std::optional<std::vector<std::int32_t>> listedDivisors(double operand);

// The divisors' number texts, one per listed divisor; none where there is
// no list.
std::vector<std::string> divisorTexts(double operand);

// "Factors to Tape" and "Factors to Mem": the divisors of the current
// operand go to the tape or to the end of the memory list. Neither changes
// the operands, cn, op, decimal or the display.
class DivisorCommands {
 public:
  DivisorCommands(Calculator& calculator, Tape& tape, MemoryList& list, Focus& focus);

  // One tape line per divisor, then the separator line if there was any.
  void Command6_Click();

  // One entry per divisor, appended in one batch; the selection stays. When
  // they do not all fit in the list, none is appended and it returns false,
  // so the window can say that the list refused them.
  bool Command7_Click();

 private:
  Calculator& calculator_;
  Tape& tape_;
  MemoryList& list_;
  Focus& focus_;
};

}  // namespace tallyfern
