/*
 * Turns keypad presses into edits of the display text, then reads the operand back from that text.
 * An operator key pressed while the second operand is being entered first works out the pending
 * operation through evaluate, which passes both operands to compute, shows and prints the outcome,
 * and moves the result into the first operand. compute touches no calculator state and answers
 * with an Outcome, so evaluate can drop a refused operation before anything changes.
 */
#include "core/calculator.h"

#include <cmath>
#include <optional>
#include <string>

#include "core/double_rounding.h"
#include "core/exact_sum.h"
#include "core/number_text.h"
#include "core/text.h"
#include "core/whole_number.h"

namespace tallyfern {
namespace {

// The outcome of one operation: a result, the division or MOD by zero that
// is reported as "Error", or a failure that leaves everything unchanged.
struct Outcome {
  // NoChange is the default, so a bare {} returned from compute or result means that the operation
  // is dropped.
  enum class Kind { Result, ReportedError, NoChange } kind = Kind::NoChange;
  Value result;
  std::string symbol;
};

Outcome result(double r, const char* symbol) {
  // Catches overflow and NaN alike: -8 ROOT 3 raises a negative base to 1/3, which std::pow
  // answers with NaN.
  if (!std::isfinite(r)) return {};
  return {Outcome::Kind::Result, r, symbol};
}

Outcome result(std::optional<double> r, const char* symbol) {
  return r ? result(*r, symbol) : Outcome{};
}

// Sums and differences are exact on the operands as their texts read, to
// 15 digits, so that every such line of the tape is right as written.
std::optional<double> exactly(double a, Operator op, double b) {
  ExactSum sum;
  sum.add(a);
  if (op == Operator::Subtract) {
    sum.subtract(b);
  } else {
    sum.add(b);
  }
  return sum.rounded();
}

// A product or quotient rounded once to a double, as every architecture
// rounds it; the x87 unit would otherwise round it twice, or not at all.
template <class Operation>
double inDoubles(Operation operation) {
  // The operation comes as a callable so that it runs while this guard is alive; a plain double
  // argument would be computed before the guard existed.
  const DoubleRounding doubles;
  return roundedToDouble(operation());
}

Outcome compute(Operator op, const Value& left, const Value& right) {
  const double a = valueOf(left);
  const double b = valueOf(right);
  if (!std::isfinite(a) || !std::isfinite(b)) return {};  // beyond the double range
  switch (op) {
    case Operator::Divide:
      if (b == 0) return {Outcome::Kind::ReportedError, 0.0, "/"};
      return result(inDoubles([=] { return a / b; }), "/");
    case Operator::Multiply:
      return result(inDoubles([=] { return a * b; }), "x");
    case Operator::Subtract:
      return result(exactly(a, op, b), "-");
    case Operator::Add:
      return result(exactly(a, op, b), "+");
    case Operator::Power:
      return result(std::pow(a, b), "^");
    case Operator::Root:
      if (b == 0) return {};
      return result(std::pow(a, 1.0 / b), "ROOT");
    case Operator::And:
      return result(And(a, b), "AND");
    case Operator::Or:
      return result(Or(a, b), "OR");
    case Operator::Mod:
      if (b == 0) return {Outcome::Kind::ReportedError, std::nullopt, ""};
      return result(Mod(a, b), "MOD");
    case Operator::None:
      break;
  }
  return {};
}

}  // namespace

Calculator::Calculator(Display& display, Tape& tape, Focus& focus)
    : display_(display), tape_(tape), focus_(focus) {}

void Calculator::Form_Load() {
  decimal_ = false;
  currentIndex_ = 0;
  operands_ = {0.0, 0.0};
}

bool Calculator::number_Click(int Index) {
  const int k = Index;
  if (k < 0 || k > keys::kLastKey) return true;

  // A zero operand with no point typed marks a fresh entry: after 7 and +, the second operand is
  // 0, so this wipes the 7 and the next digit starts anew. decimal_ protects an entry such as
  // "0.", whose value is still 0.
  if (k <= keys::kDecimalPoint && !decimal_ && valueOf(current()) == 0) display_.setText("0");

  if (k <= keys::kLastDigit) {
    const std::string shown = display_.text();
    const std::string digit = numberText(static_cast<double>(k));
    if (leadingNumber(shown) == 0 && !shown.starts_with("0.")) {
      display_.setText(digit);
    } else if (std::isfinite(leadingNumber(shown + digit))) {
      display_.setText(shown + digit);
    } else {
      // Reached, for example, when 1E+30 is shown and a 9 is typed, as 1E+309 is beyond a double.
      // Returning here skips the read-back, so the operand keeps its value.
      focus_.toFocusSink();
      return false;
    }
  }

  if (k == keys::kDecimalPoint && !decimal_) {
    const std::string shown = display_.text();
    display_.setText(leadingNumber(shown) == 0 ? std::string("0.") : shown + ".");
    decimal_ = true;
  }

  if (k == keys::kSignChange) {
    const double negated = -leadingNumber(display_.text());
    if (std::isfinite(negated)) display_.setText(numberText(negated));
  }

  if (k >= keys::kFirstOperator) {
    // Must run before pending_ is replaced, as it applies the old operator: 2 + 3 x shows 5 and
    // keeps it as the first operand.
    if (currentIndex_ == 1) evaluate();
    pending_ = operatorOfKey(k);
    decimal_ = false;
  }

  readCurrentFromDisplay();
  if (currentIndex_ < 1 && k >= keys::kFirstOperator) currentIndex_ = currentIndex_ + 1;
  focus_.toFocusSink();
  return true;
}

void Calculator::equal_Click() {
  evaluate();
  focus_.toFocusSink();
}

void Calculator::evaluate() {
  if (pending_ != Operator::None) {
    const Outcome outcome = compute(pending_, operands_[0], operands_[1]);
    // Leaves before the tape, the operands and currentIndex_ are touched, so the second operand
    // stays open for entry.
    if (outcome.kind == Outcome::Kind::NoChange) return;
    const bool failed = outcome.kind == Outcome::Kind::ReportedError;
    display_.setText(failed ? std::string("Error") : numberText(outcome.result));
    tape_.MyPrint(numberText(operands_[0]) + " " + outcome.symbol + " " + numberText(operands_[1]));
    tape_.MyPrint(kSeparatorLine);
    tape_.MyPrint(numberText(outcome.result));
    operands_[0] = outcome.result;
    operands_[1] = 0.0;
  } else {
    operands_[0] = operands_[1];
    operands_[1] = 0.0;
    display_.setText(numberText(operands_[0]));
  }
  currentIndex_ = 0;
  decimal_ = false;
}

void Calculator::C_Click() {
  // Clears just the operand being entered: 7 + 5, then C, 6 and = still gives 13.
  setCurrent(0.0);
  display_.setText(numberText(current()));
  decimal_ = false;
  focus_.toFocusSink();
}

void Calculator::CE_Click() {
  operands_ = {0.0, 0.0};
  display_.setText(numberText(operands_[0]));
  currentIndex_ = 0;
  decimal_ = false;
  focus_.toFocusSink();
}

void Calculator::back_Click() {
  const std::string shown = display_.text();
  const std::size_t codePoints = text::codePointCount(shown);
  // Counts code points rather than bytes, so a pasted multi-byte character goes whole; removing
  // the last one leaves 0, not an empty display.
  if (codePoints > 1) {
    display_.setText(text::withoutLastCodePoint(shown));
  } else if (codePoints == 1) {
    display_.setText("0");
  }
  readCurrentFromDisplay();
  focus_.toFocusSink();
}

void Calculator::readCurrentFromDisplay() {
  const double value = leadingNumber(display_.text());
  if (std::isfinite(value)) setCurrent(value);
}

}  // namespace tallyfern
