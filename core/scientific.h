#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/calculator.h"
#include "core/display.h"
#include "core/focus.h"
#include "tape/tape.h"

namespace tallyfern {

// The one-operand commands beside the keypad. Each takes the current operand
// num(cn), writes its record to the tape, replaces the operand with the result
// and shows it; cn, op and decimal are left alone, so a pending operator stays
// pending. Angles are in degrees.
//
// A command that cannot compute its result (Tan of an odd multiple of 90, Log
// at or below 0, a square beyond the double range) shows "Error", keeps the
// operand, and writes its first tape line followed by the line "Error".
//
// Every command but Log ends by sending the focus to the focus sink; Log
// leaves the focus on its button.
class ScientificCommands {
 public:
  ScientificCommands(Calculator& calculator, Display& display, Tape& tape, Focus& focus);

  void btnSin_Click();
  void btnCos_Click();
  void btnTan_Click();
  void naturalLogarithm();  // "Log"
  void tenToThePower();     // "10   X"
  void SqrNum_Click();      // "x²"
  void Factoral_Click();    // "x!"

 private:
  // A function of the operand; empty where it has no value.
  using Function = std::optional<double> (*)(double);

  // Writes firstLine, then either makes result the operand, shows it and
  // writes it (after the separator line when ruled), or, when there is no
  // finite result, shows "Error" and writes it, keeping the operand.
  void record(const std::string& firstLine, std::optional<double> result, bool ruled);

  // Records name and the operand's number text, then the function's result.
  void applyFunction(std::string_view name, Function function);

  Calculator& calculator_;
  Display& display_;
  Tape& tape_;
  Focus& focus_;
};

}  // namespace tallyfern
