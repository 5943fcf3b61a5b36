#include "core/scientific.h"

#include <cmath>
#include <numbers>

#include "core/number_text.h"

namespace tallyfern {
namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;

// An angle in degrees as whole quarter turns (0 to 3) plus the rest, which
// lies between -45 and 45 degrees. Both steps are exact in floating point
// (fmod always is; the subtraction takes two values within a factor of two),
// so whole multiples of 90 leave a rest of exactly 0 and huge angles keep
// their true direction.
struct QuarterTurns {
  int turns = 0;
  double rest = 0.0;
};

std::optional<QuarterTurns> toQuarterTurns(double degrees) {
  if (!std::isfinite(degrees)) return std::nullopt;
  const double withinOneTurn = std::fmod(degrees, 360.0);
  const double quarters = std::nearbyint(withinOneTurn / 90.0);  // -4 to 4
  const int turns = (static_cast<int>(quarters) % 4 + 4) % 4;
  return QuarterTurns{turns, withinOneTurn - 90.0 * quarters};
}

double sineOf(QuarterTurns angle) {
  const double radians = angle.rest * kRadiansPerDegree;
  switch (angle.turns) {
    case 0:
      return std::sin(radians);
    case 1:
      return std::cos(radians);
    case 2:
      return -std::sin(radians);
    default:
      return -std::cos(radians);
  }
}

std::optional<double> sineOfDegrees(double degrees) {
  const auto angle = toQuarterTurns(degrees);
  if (!angle) return std::nullopt;
  return sineOf(*angle);
}

// cos a = sin (a + 90)
std::optional<double> cosineOfDegrees(double degrees) {
  auto angle = toQuarterTurns(degrees);
  if (!angle) return std::nullopt;
  angle->turns = (angle->turns + 1) % 4;
  return sineOf(*angle);
}

// Empty for odd multiples of 90, where the tangent has no value.
std::optional<double> tangentOfDegrees(double degrees) {
  const auto angle = toQuarterTurns(degrees);
  if (!angle) return std::nullopt;
  const double tangentOfRest = std::tan(angle->rest * kRadiansPerDegree);
  if (angle->turns % 2 == 0) return tangentOfRest;
  if (angle->rest == 0) return std::nullopt;
  return -1.0 / tangentOfRest;
}

std::optional<double> naturalLog(double x) {
  if (x > 0) return std::log(x);
  return std::nullopt;
}

}  // namespace

ScientificCommands::ScientificCommands(Calculator& calculator, Display& display, Tape& tape,
                                       Focus& focus)
    : calculator_(calculator), display_(display), tape_(tape), focus_(focus) {}

void ScientificCommands::record(const std::string& firstLine, std::optional<double> result,
                                bool ruled) {
  tape_.MyPrint(firstLine);
  if (!result || !std::isfinite(*result)) {
    tape_.MyPrint("Error");
    display_.setText("Error");
    return;
  }
  if (ruled) tape_.MyPrint(kSeparatorLine);
  calculator_.setCurrent(*result);
  display_.setText(numberText(calculator_.current()));
  tape_.MyPrint(numberText(calculator_.current()));
}

void ScientificCommands::applyFunction(std::string_view name, Function function) {
  const Value x = calculator_.current();
  record(std::string(name) + numberText(x), function(valueOf(x)), false);
}

void ScientificCommands::btnSin_Click() {
  applyFunction("sin ", sineOfDegrees);
  focus_.toFocusSink();
}

void ScientificCommands::btnCos_Click() {
  applyFunction("cos ", cosineOfDegrees);
  focus_.toFocusSink();
}

void ScientificCommands::btnTan_Click() {
  applyFunction("tan ", tangentOfDegrees);
  focus_.toFocusSink();
}

// The focus stays on the "Log" button.
void ScientificCommands::naturalLogarithm() { applyFunction("LOG ", naturalLog); }

void ScientificCommands::SqrNum_Click() {
  const Value x = calculator_.current();
  record(numberText(x) + " \u00B2", std::pow(valueOf(x), 2.0), true);
  focus_.toFocusSink();
}

// A power beyond the double range changes nothing: the display is only
// rewritten from the operand.
void ScientificCommands::tenToThePower() {
  const Value x = calculator_.current();
  const double power = std::pow(10.0, valueOf(x));
  if (std::isfinite(power)) {
    tape_.MyPrint("10 to the " + numberText(x) + "  power");
    tape_.MyPrint(numberText(power));
    calculator_.setCurrent(power);
  }
  display_.setText(numberText(calculator_.current()));
  focus_.toFocusSink();
}

// x * (x - 1) * ... down to the last factor not below 2, each partial product
// on a tape line of its own. Operands up to 2 change nothing, except 0, whose
// factorial is 1. When a product overflows, "Error" is shown and the operand
// kept. The loop always ends: from 171 up the product overflows long before
// the factors run out, and so it does for operands so large that subtracting
// 1 leaves them unchanged.
void ScientificCommands::Factoral_Click() {
  const double x = valueOf(calculator_.current());
  if (x == 0) {
    calculator_.setCurrent(1.0);
    tape_.MyPrint(numberText(calculator_.current()));
    display_.setText(numberText(calculator_.current()));
  } else if (x > 2) {
    double product = 1.0;
    for (double factor = x; factor >= 2; factor -= 1) {
      product *= factor;
      if (!std::isfinite(product)) {
        display_.setText("Error");
        focus_.toFocusSink();
        return;
      }
      tape_.MyPrint(numberText(product));
    }
    calculator_.setCurrent(product);
    display_.setText(numberText(calculator_.current()));
  }
  focus_.toFocusSink();
}

}  // namespace tallyfern
