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

INSTANTIATE_TEST_SUITE_P(
    Keys, KeypadSequence,
    ::testing::Values(
        Sequence{"1 2 + 3 =", "15", {"12 + 3", kRule, "15"}},
        Sequence{"1 2 + 3 = 7", "157", {"12 + 3", kRule, "15"}},
        Sequence{"2 + 3 *", "5", {"2 + 3", kRule, "5"}},
        Sequence{"2 + 3 * 4 =", "20", {"2 + 3", kRule, "5", "5 x 4", kRule, "20"}},
        Sequence{"5 =", "0", {}}, Sequence{"8 / 0 =", "Error", {"8 / 0", kRule, "0"}},
        Sequence{"8 / 0 = =", "Error", {"8 / 0", kRule, "0", "0 / 0", kRule, "0"}},
        Sequence{"7 MOD 0 =", "Error", {"7  0", kRule, ""}},
        Sequence{"7 MOD 0 = =", "Error", {"7  0", kRule, "", "  0", kRule, ""}},
        Sequence{". . 5", "0.5", {}}, Sequence{"0 0", "0", {}}, Sequence{"0 . 0 5", "0.05", {}},
        Sequence{"5 . <-", "5", {}}, Sequence{"5 . <- . 1", "51", {}}, Sequence{"+/-", "0", {}},
        Sequence{"5 . +/-", "-5", {}}, Sequence{"1 2 AND 1 0 =", "8", {"12 AND 10", kRule, "8"}},
        Sequence{"1 2 OR 3 =", "15", {"12 OR 3", kRule, "15"}},
        Sequence{"2 7 y~x 3 =", "3", {"27 ROOT 3", kRule, "3"}},
        Sequence{"2 x^y 1 0 =", "1024", {"2 ^ 10", kRule, "1024"}},
        Sequence{"9 - 1 2 =", "-3", {"9 - 12", kRule, "-3"}},
        Sequence{"7 . 5 MOD 2 =", "0", {"7.5 MOD 2", kRule, "0"}},
        Sequence{". 1 + . 2 =", "0.3", {"0.1 + 0.2", kRule, "0.3"}},
        Sequence{"2 / 3 =", "0.666666666666667", {"2 / 3", kRule, "0.666666666666667"}},
        Sequence{"1 2 <- <-", "0", {}}, Sequence{"3 C", "0", {}},
        Sequence{"3 + 4 C 5 =", "8", {"3 + 5", kRule, "8"}},
        Sequence{"3 + 4 CE 5 =", "5", {"5 + 0", kRule, "5"}},
        Sequence{"1 + 2 = =", "3", {"1 + 2", kRule, "3", "3 + 0", kRule, "3"}},
        Sequence{"1 + 2 = + =", "3", {"1 + 2", kRule, "3", "3 + 0", kRule, "3"}},
        // Failures that change nothing: no tape, display as typed.
        Sequence{"8 / 0 + 5", "5", {"8 / 0", kRule, "0"}}, Sequence{"0 y~x 0 =", "0", {}},
        Sequence{"2 +/- y~x 2 =", "2", {}}, Sequence{"3 0 0 0 0 0 0 0 0 0 0 MOD 2 =", "2", {}},
        Sequence{"2 AND 3 0 0 0 0 0 0 0 0 0 0 =", "30000000000", {}},
        Sequence{"7 MOD . 4 =", "0.4", {}}, Sequence{"1 0 x^y 3 0 9 =", "309", {}},
        Sequence{"0 x^y 1 +/- =", "-1", {}}));

TEST(Calculator, WorkedExampleLeavesTheStateReadyForTheNextEntry) {
  Keypad pad;
  pad.type("1 2 + 3");
  EXPECT_EQ(pad.calc.operand(0), 12.0);
  EXPECT_EQ(pad.calc.operand(1), 3.0);
  EXPECT_EQ(pad.calc.currentIndex(), 1);
  EXPECT_EQ(pad.calc.pendingOperator(), Operator::Add);
  pad.press("=");
  EXPECT_EQ(pad.calc.operand(0), 15.0);
  EXPECT_EQ(pad.calc.operand(1), 0.0);
  EXPECT_EQ(pad.calc.currentIndex(), 0);
  EXPECT_FALSE(pad.calc.decimalPointTyped());
  EXPECT_EQ(pad.calc.pendingOperator(), Operator::Add);  // the operator stays pending
}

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
  pad.type("7 MOD 0 =");
  EXPECT_FALSE(pad.calc.operand(0).has_value());
  pad.type("5");  // an empty operand counts as 0: the entry restarts
  EXPECT_EQ(pad.display.text(), "5");
}

TEST(Calculator, FailedEvaluationChangesNoState) {
  Keypad pad;
  pad.type("0 y~x 0");
  const auto before = std::make_tuple(pad.calc.operand(0), pad.calc.operand(1),
                                      pad.calc.currentIndex(), pad.calc.decimalPointTyped());
  pad.press("=");
  EXPECT_EQ(std::make_tuple(pad.calc.operand(0), pad.calc.operand(1), pad.calc.currentIndex(),
                            pad.calc.decimalPointTyped()),
            before);
  EXPECT_TRUE(pad.tape.text().empty());
}

// Digits typed past the double range cannot be read: the operand keeps the
// last value that could, and infinity never reaches the tape.
TEST(Calculator, OverflowingEntryKeepsTheLastReadableOperand) {
  Keypad pad;
  pad.type("5 /");
  for (int i = 0; i < 400; ++i) pad.press("9");
  EXPECT_EQ(pad.display.text(), std::string(400, '9'));
  EXPECT_EQ(pad.calc.operand(1), leadingNumber(std::string(308, '9')));
  pad.press("+/-");  // the negation cannot be read either: the display stays
  EXPECT_EQ(pad.display.text(), std::string(400, '9'));
  pad.press("=");
  EXPECT_EQ(pad.tape.lines().front(), "5 / 1E+308");
}

TEST(Calculator, AdditionUsesTheOperandsAsTheirTextsRead) {
  Keypad pad;
  pad.type("1 / 3 = + 1 =");  // 0.333333333333333 + 1, not 1/3 + 1
  EXPECT_EQ(pad.tape.lines().back(), "1.33333333333333");
}

TEST(Calculator, BackRemovesWholeCharactersAndKeepsTheDecimalFlag) {
  Keypad pad;
  pad.display.setText("12\u00B2");
  pad.press("<-");
  EXPECT_EQ(pad.display.text(), "12");
  pad.display.setText("\u00E9");
  pad.press("<-");
  EXPECT_EQ(pad.display.text(), "0");
  pad.display.setText("");
  pad.press("<-");
  EXPECT_EQ(pad.display.text(), "");
  EXPECT_EQ(pad.calc.current(), 0.0);
}

TEST(Calculator, EveryCommandEndsAtTheFocusSink) {
  for (const char* key : {"1", ".", "+/-", "+", "MOD", "=", "C", "CE", "<-"}) {
    Keypad pad;
    pad.press(key);
    EXPECT_EQ(pad.focus.sinkCount, 1) << key;
  }
}

TEST(Calculator, EveryKeyInEveryStateKeepsTheOperandsFinite) {
  const char* all[] = {"0",   "5",   ".",  "+/-", "/", "*", "-",  "+", "x^y",
                       "y~x", "AND", "OR", "MOD", "=", "C", "CE", "<-"};
  const char* starts[] = {"", "9 9 9 x^y 9 9 =", "8 / 0 =", "7 MOD 0 =", "1 . 5 +/- +"};
  for (const char* start : starts) {
    for (const char* first : all) {
      for (const char* second : all) {
        Keypad pad;
        pad.type(start);
        pad.press(first);
        pad.press(second);
        pad.press("=");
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
