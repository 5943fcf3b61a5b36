#pragma once

#include <array>

#include "core/display.h"
#include "core/focus.h"
#include "core/value.h"
#include "tape/tape.h"

namespace tallyfern {

// The keypad's roles by index; an operator key's code is its index - 11.
namespace keys {
inline constexpr int kLastDigit = 9;
inline constexpr int kDecimalPoint = 10;
inline constexpr int kSignChange = 11;
inline constexpr int kFirstOperator = 12;  // "/"
inline constexpr int kLastKey = 20;        // "MOD"
inline constexpr int kCount = kLastKey + 1;
}  // namespace keys

// The calculator state and its keypad handlers: two operands, the operand
// being entered, the pending operator, and whether the entry has a decimal
// point. The display text is the authority for entry: after each keypad
// press the current operand is read back from it.
class Calculator {
 public:
  Calculator(Display& display, Tape& tape, Focus& focus);

  void Form_Load();
  void number_Click(int Index);
  void equal_Click();
  void C_Click();
  void CE_Click();
  void back_Click();

  // num(cn): the operand being entered, which other commands read and replace.
  Value& current() { return num[static_cast<std::size_t>(cn)]; }
  const Value& operand(int index) const { return num.at(static_cast<std::size_t>(index)); }

  // num(cn) = the leading-number value of the display. A number beyond the
  // double range cannot be read, so the operand then keeps its value: the
  // operands are always finite.
  void readCurrentFromDisplay();

  int cn = 0;            // index of the operand being entered: 0 or 1
  Value op;              // pending operator code 1..9; empty or 0 for none
  bool decimal = false;  // a decimal point has been typed into this entry

 private:
  void evaluate();

  Display& display_;
  Tape& tape_;
  Focus& focus_;
  std::array<Value, 2> num;
};

}  // namespace tallyfern
