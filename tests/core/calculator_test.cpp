/*
 * Drives the calculator through named keys and checks the display and the tape, plus the operands,
 * index, decimal flag and pending operator behind them. Keypad takes one key through press, which
 * reports false when a digit is refused, or a run of keys through type. A table of key sequences
 * covers the arithmetic; the single tests after it look at state, the limits of the double range,
 * backspace, focus and finiteness. Each case builds its own Keypad, so no state passes from one to
 * the next.
 */
#include "core/calculator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/number_text.h"
#include "support/calculator_desk.h"

namespace tallyfern {
namespace {

const std::string kRule(kSeparatorLine);

using Keypad = testing::CalculatorDesk;

// One row of the table: the keys to type, the display they leave and the whole tape. The stream
// operator makes GoogleTest print a case as its keys.
struct Sequence {
  const char* keys;
  const char* display;
  std::vector<std::string> tape;
  friend std::ostream& operator<<(std::ostream& out, const Sequence& s) {
    return out << '"' << s.keys << '"';
  }
};

class KeypadSequence : public ::testing::TestWithParam<Sequence> {};

TEST_P(KeypadSequence, ShowsAndRecords) {
  Keypad pad;
  pad.type(GetParam().keys);
  EXPECT_EQ(pad.display.text(), GetParam().display) << GetParam().keys;
  EXPECT_EQ(pad.tape.lines(), GetParam().tape) << GetParam().keys;
}

// An evaluation puts three lines on the tape: the operation, the rule and the result. An operator
// key evaluates what is pending, so "2 plus 3 times 4 equals" records 5 before 5 x 4. The operator
// outlives "=" and the second operand goes back to 0, hence "3 + 0" on a repeated "=". The point
// flag survives backspace, so in "5 point backspace point 1" the second point is ignored and 51
// results. 12 AND 10 is 1100 and 1010 in binary, leaving 1000, or 8.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeypadSequence,
    ::testing::Values(
        Sequence{"1 2 plus 3 equals", "15", {"12 + 3", kRule, "15"}},
        Sequence{"1 2 plus 3 equals 7", "157", {"12 + 3", kRule, "15"}},
        Sequence{"2 plus 3 times", "5", {"2 + 3", kRule, "5"}},
        Sequence{"2 plus 3 times 4 equals", "20", {"2 + 3", kRule, "5", "5 x 4", kRule, "20"}},
        Sequence{"5 equals", "0", {}},
        Sequence{"8 divide 0 equals", "Error", {"8 / 0", kRule, "0"}},
        Sequence{"8 divide 0 equals equals", "Error", {"8 / 0", kRule, "0", "0 / 0", kRule, "0"}},
        Sequence{"7 mod 0 equals", "Error", {"7  0", kRule, ""}},
        Sequence{"7 mod 0 equals equals", "Error", {"7  0", kRule, "", "  0", kRule, ""}},
        Sequence{"point point 5", "0.5", {}}, Sequence{"0 0", "0", {}},
        Sequence{"0 point 0 5", "0.05", {}}, Sequence{"5 point backspace", "5", {}},
        Sequence{"5 point backspace point 1", "51", {}}, Sequence{"sign", "0", {}},
        Sequence{"5 point sign", "-5", {}},
        Sequence{"1 2 and 1 0 equals", "8", {"12 AND 10", kRule, "8"}},
        Sequence{"1 2 or 3 equals", "15", {"12 OR 3", kRule, "15"}},
        Sequence{"2 7 root 3 equals", "3", {"27 ROOT 3", kRule, "3"}},
        Sequence{"2 power 1 0 equals", "1024", {"2 ^ 10", kRule, "1024"}},
        Sequence{"9 minus 1 2 equals", "-3", {"9 - 12", kRule, "-3"}},
        Sequence{"7 point 5 mod 2 equals", "0", {"7.5 MOD 2", kRule, "0"}},
        Sequence{"point 1 plus point 2 equals", "0.3", {"0.1 + 0.2", kRule, "0.3"}},
        Sequence{"2 divide 3 equals", "0.666666666666667", {"2 / 3", kRule, "0.666666666666667"}},
        Sequence{"1 2 backspace backspace", "0", {}}, Sequence{"3 clear", "0", {}},
        Sequence{"3 plus 4 clear 5 equals", "8", {"3 + 5", kRule, "8"}},
        Sequence{"3 plus 4 clear-all 5 equals", "5", {"5 + 0", kRule, "5"}},
        Sequence{"1 plus 2 equals equals", "3", {"1 + 2", kRule, "3", "3 + 0", kRule, "3"}},
        Sequence{"1 plus 2 equals plus equals", "3", {"1 + 2", kRule, "3", "3 + 0", kRule, "3"}},
        // Failures that change nothing: no tape, display as typed.
        Sequence{"8 divide 0 plus 5", "5", {"8 / 0", kRule, "0"}},
        Sequence{"0 root 0 equals", "0", {}}, Sequence{"2 sign root 2 equals", "2", {}},
        Sequence{"3 0 0 0 0 0 0 0 0 0 0 mod 2 equals", "2", {}},
        Sequence{"2 and 3 0 0 0 0 0 0 0 0 0 0 equals", "30000000000", {}},
        Sequence{"7 mod point 4 equals", "0.4", {}}, Sequence{"1 0 power 3 0 9 equals", "309", {}},
        Sequence{"0 power 1 sign equals", "-1", {}}));

// Operands follow the typing, so operand 1 is already 3 before "=" is pressed. Evaluation then
// moves the result 15 into operand 0 and makes that the current one, which lets further digits
// extend it.
TEST(Calculator, WorkedExampleLeavesTheStateReadyForTheNextEntry) {
  Keypad pad;
  pad.type("1 2 plus 3");
  EXPECT_EQ(pad.calc.operand(0), 12.0);
  EXPECT_EQ(pad.calc.operand(1), 3.0);
  EXPECT_EQ(pad.calc.currentIndex(), 1);
  EXPECT_EQ(pad.calc.pendingOperator(), Operator::Add);
  pad.press("equals");
  EXPECT_EQ(pad.calc.operand(0), 15.0);
  EXPECT_EQ(pad.calc.operand(1), 0.0);
  EXPECT_EQ(pad.calc.currentIndex(), 0);
  EXPECT_FALSE(pad.calc.decimalPointTyped());
  EXPECT_EQ(pad.calc.pendingOperator(), Operator::Add);  // the operator stays pending
}

// The operands start as 0 rather than empty; an empty optional would not compare equal to 0.0.
TEST(Calculator, StartsEmptyWithNoOperator) {
  Keypad pad;
  EXPECT_EQ(pad.calc.operand(0), 0.0);
  EXPECT_EQ(pad.calc.operand(1), 0.0);
  EXPECT_EQ(pad.calc.currentIndex(), 0);
  EXPECT_EQ(pad.calc.pendingOperator(), Operator::None);
  EXPECT_FALSE(pad.calc.decimalPointTyped());
}

TEST(Calculator, ModByZeroLeavesTheFirstOperandEmpty) {
  Keypad pad;
  pad.type("7 mod 0 equals");
  EXPECT_FALSE(pad.calc.operand(0).has_value());
  pad.type("5");  // an empty operand counts as 0: the entry restarts
  EXPECT_EQ(pad.display.text(), "5");
}

TEST(Calculator, FailedEvaluationChangesNoState) {
  Keypad pad;
  pad.type("0 root 0");
  const auto before = std::make_tuple(pad.calc.operand(0), pad.calc.operand(1),
                                      pad.calc.currentIndex(), pad.calc.decimalPointTyped());
  pad.press("equals");
  EXPECT_EQ(std::make_tuple(pad.calc.operand(0), pad.calc.operand(1), pad.calc.currentIndex(),
                            pad.calc.decimalPointTyped()),
            before);
  EXPECT_TRUE(pad.tape.text().empty());
}

// A digit that would take the entry past the double range is refused, so
// the display, the operand and what "=" writes on the tape always agree.
TEST(Calculator, ADigitBeyondTheDoubleRangeIsRefused) {
  struct Case {
    const char* before;  // keys typed first
    const char* key;     // then pressed 400 times
    std::string shown;   // the display it leaves
    int refused;
  };
  // 308 nines stay below the double maximum of about 1.8E+308 and a 309th would pass it, so 400
  // presses leave 92 refused. In the second case a 7 appended to the text would make the exponent
  // 2967, so each press is refused.
  const Case cases[] = {
      {"5 divide", "9", std::string(308, '9'), 92},
      {"9 9 9 power 9 9 equals", "7", "9.05697844958668E+296", 400},  // into the exponent
      {"1 point", "0", "1." + std::string(400, '0'), 0},              // decimals never overflow
  };
  for (const Case& c : cases) {
    Keypad pad;
    pad.type(c.before);
    // The keys typed first also send the focus to the sink, so only the difference counts the 400
    // presses.
    const int sinksBefore = pad.focus.sinkCount;
    int refused = 0;
    for (int i = 0; i < 400; ++i) refused += pad.press(c.key) ? 0 : 1;
    EXPECT_EQ(pad.display.text(), c.shown) << c.before;
    EXPECT_EQ(refused, c.refused) << c.before;
    // What "=" would write of the operand is what the display shows.
    EXPECT_EQ(numberText(pad.calc.current()), numberText(leadingNumber(c.shown))) << c.before;
    EXPECT_EQ(pad.focus.sinkCount - sinksBefore, 400) << c.before;  // refused keys too
  }
}

TEST(Calculator, TheEntryAtTheDoubleRangeReachesTheTapeAsShown) {
  Keypad pad;
  pad.type("5 divide");
  for (int i = 0; i < 309; ++i) pad.press("9");
  EXPECT_EQ(pad.display.text(), std::string(308, '9'));
  pad.press("backspace");  // room for one digit again, and only one
  EXPECT_TRUE(pad.press("9"));
  EXPECT_FALSE(pad.press("9"));
  EXPECT_EQ(pad.display.text(), std::string(308, '9'));
  pad.type("point 5");  // a fraction still fits
  EXPECT_EQ(pad.display.text(), std::string(308, '9') + ".5");
  EXPECT_EQ(pad.calc.operand(1), leadingNumber(pad.display.text()));
  // Changing the sign rewrites the display as number text, where 308 nines and a half round at 15
  // significant digits to 1E+308. The division then gives 5 / -1E+308 = -5E-308.
  EXPECT_TRUE(pad.press("sign"));
  EXPECT_EQ(pad.display.text(), "-1E+308");
  pad.press("equals");
  EXPECT_EQ(pad.tape.lines().front(), "5 / -1E+308");
  EXPECT_EQ(pad.display.text(), "-5E-308");
}

TEST(Calculator, AdditionUsesTheOperandsAsTheirTextsRead) {
  Keypad pad;
  pad.type("1 divide 3 equals plus 1 equals");  // 0.333333333333333 + 1, not 1/3 + 1
  EXPECT_EQ(pad.tape.lines().back(), "1.33333333333333");
}

// The texts are set directly because they hold characters the keypad does not type. The
// superscript two takes two bytes in UTF-8, so dropping one byte would leave a broken character.
// Removing the sole character gives "0", but an already empty display stays empty.
TEST(Calculator, BackRemovesWholeCharactersAndKeepsTheDecimalFlag) {
  Keypad pad;
  pad.display.setText("12\u00B2");
  pad.press("backspace");
  EXPECT_EQ(pad.display.text(), "12");
  pad.display.setText("\u00E9");
  pad.press("backspace");
  EXPECT_EQ(pad.display.text(), "0");
  pad.display.setText("");
  pad.press("backspace");
  EXPECT_EQ(pad.display.text(), "");
  EXPECT_EQ(pad.calc.current(), 0.0);
}

// Exactly one call is expected, so a key with nothing to do, such as "=" with no operator, still
// passes the focus once.
TEST(Calculator, EveryCommandEndsAtTheFocusSink) {
  for (const char* key :
       {"1", "point", "sign", "plus", "mod", "equals", "clear", "clear-all", "backspace"}) {
    Keypad pad;
    pad.press(key);
    EXPECT_EQ(pad.focus.sinkCount, 1) << key;
  }
}

TEST(Calculator, EveryKeyInEveryStateKeepsTheOperandsFinite) {
  const char* all[] = {"0",     "5",      "point", "sign",      "divide",   "times",
                       "minus", "plus",   "power", "root",      "and",      "or",
                       "mod",   "equals", "clear", "clear-all", "backspace"};
  // The starting points are a fresh pad, a value near the top of the range, a shown error, an
  // empty first operand and a signed fraction with an operator pending. With 17 keys in each of
  // two places that makes 5 x 17 x 17 = 1445 runs.
  const char* starts[] = {"", "9 9 9 power 9 9 equals", "8 divide 0 equals", "7 mod 0 equals",
                          "1 point 5 sign plus"};
  for (const char* start : starts) {
    for (const char* first : all) {
      for (const char* second : all) {
        Keypad pad;
        pad.type(start);
        pad.press(first);
        pad.press(second);
        pad.press("equals");
        EXPECT_TRUE(std::isfinite(valueOf(pad.calc.operand(0))));
        EXPECT_TRUE(std::isfinite(valueOf(pad.calc.operand(1))));
        EXPECT_EQ(pad.tape.text().find("inf"), std::string::npos);
        EXPECT_EQ(pad.tape.text().find("NaN"), std::string::npos);
      }
    }
  }
}

}  // namespace
}  // namespace tallyfern
