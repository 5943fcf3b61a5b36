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

// The operator pending between the two operands, in keypad order from
// keys::kFirstOperator on.
enum class Operator { None, Divide, Multiply, Subtract, Add, Power, Root, And, Or, Mod };

// The operator of the keypad key at index k (from keys::kFirstOperator to keys::kLastKey).
constexpr Operator operatorOfKey(int k) {
  return static_cast<Operator>(k - keys::kFirstOperator + static_cast<int>(Operator::Divide));
}

// The calculator state and its keypad handlers: two operands, the operand
// being entered, the pending operator, and whether the entry has a decimal
// point. The display text is the authority for entry: after each keypad
// press the current operand is read back from it. Other commands read the
// state and replace the current operand through the operations below.
class Calculator {
 public:
  Calculator(Display& display, Tape& tape, Focus& focus);

  void Form_Load();
  // False when the key is refused: a digit that would take the entry beyond
  // the double range leaves the display and the operand as they were, so
  // the display always shows the number the calculator holds.
  bool number_Click(int Index);
  void equal_Click();
  void C_Click();
  void CE_Click();
  void back_Click();

  // The operand being entered (0 or 1), and its value.
  int currentIndex() const { return currentIndex_; }
  const Value& current() const { return operands_[static_cast<std::size_t>(currentIndex_)]; }
  const Value& operand(int index) const { return operands_.at(static_cast<std::size_t>(index)); }
  Operator pendingOperator() const { return pending_; }
  bool decimalPointTyped() const { return decimal_; }

  // Replaces the operand being entered; the display is left alone.
  void setCurrent(Value value) { operands_[static_cast<std::size_t>(currentIndex_)] = value; }

  // The operand being entered becomes the leading-number value of the
  // display. A number beyond the double range cannot be read, so the operand
  // then keeps its value: the operands are always finite.
  void readCurrentFromDisplay();

 private:
  void evaluate();

  Display& display_;
  Tape& tape_;
  Focus& focus_;
  std::array<Value, 2> operands_;
  int currentIndex_ = 0;
  Operator pending_ = Operator::None;
  bool decimal_ = false;  // a decimal point has been typed into this entry
};

}  // namespace tallyfern
