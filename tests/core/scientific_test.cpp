/*
 * Runs the one-operand commands of the calculator, from sine to factorial, and compares what each
 * leaves on the display, the tape and in the operand. A test builds a Column with its operand in
 * place, calls the command through a member pointer and reads the parts afterwards. Results
 * replace the operand, while failures show "Error" and keep it. Further tests cover the keyboard
 * focus, a pending addition around the command, and extreme operands that must not turn into
 * infinities.
 */
#include "core/scientific.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/number_text.h"
#include "support/calculator_desk.h"

namespace tallyfern {
namespace {

const std::string kRule(kSeparatorLine);
using Lines = std::vector<std::string>;
using Handler = void (ScientificCommands::*)();

// One button as data: the caption is for failure messages, the member pointer is what run() calls,
// and the flag tells whether the command moves the focus to the sink.
struct Command {
  const char* caption;
  Handler handler;
  bool endsAtFocusSink;
};

const Command kSin{"Sin", &ScientificCommands::btnSin_Click, true};
const Command kCos{"Cos", &ScientificCommands::btnCos_Click, true};
const Command kTan{"Tan", &ScientificCommands::btnTan_Click, true};
const Command kLog{"Log", &ScientificCommands::naturalLogarithm, false};
const Command kTenTo{"10   X", &ScientificCommands::tenToThePower, true};
const Command kSquare{"x\u00B2", &ScientificCommands::SqrNum_Click, true};
const Command kFactorial{"x!", &ScientificCommands::Factoral_Click, true};
const Command kAll[] = {kSin, kCos, kTan, kLog, kTenTo, kSquare, kFactorial};

// The calculator and its commands on in-memory parts, with x as the operand
// being entered.
struct Column : testing::CalculatorDesk {
  ScientificCommands& commands = mainWindow.scientific;

  // Sets operand and display together, since setting the operand here is not relied on to refresh
  // the display. A command that does nothing therefore leaves numberText(x) showing, as 10 to the
  // power 309 leaves "309". An empty x shows as empty text.
  explicit Column(Value x) {
    calc.setCurrent(x);
    display.setText(numberText(x));
  }

  void run(const Command& command) { (commands.*command.handler)(); }
};

constexpr double kLargest = std::numeric_limits<double>::max();

// An expected run of one command. An empty tape means that the command must write nothing, not
// that the tape goes unchecked.
struct Case {
  Command command;
  Value x;
  const char* display;
  Lines tape;
  friend std::ostream& operator<<(std::ostream& out, const Case& c) {
    return out << c.command.caption << " of " << numberText(c.x);
  }
};

// A result becomes the operand exactly as shown; a failure keeps the operand.
void expectOperandMatches(Column& column, const Value& x, const std::string& shown) {
  // Compared as a Value, so an operand that was empty would have to stay empty and not become 0.
  if (shown == "Error") {
    EXPECT_EQ(column.calc.current(), x);
  } else {
    // Compared through its text, because shown carries at most 15 significant digits.
    EXPECT_EQ(numberText(column.calc.current()), shown);
  }
}

class OneOperandCommand : public ::testing::TestWithParam<Case> {};

TEST_P(OneOperandCommand, ShowsRecordsAndReplacesTheOperand) {
  const Case& c = GetParam();
  Column column(c.x);
  column.run(c.command);
  EXPECT_EQ(column.display.text(), c.display);
  EXPECT_EQ(column.tape.lines(), c.tape);
  expectOperandMatches(column, c.x, c.display);
}

// Angles are in degrees, and whole turns drop out first: cos 420 is cos 60, or 0.5. The tangent is
// an error at 90 and at angles that reduce to it: -270 is 90 less a full turn, and
// 9000000000000090 is 25000000000000 turns plus 90.
INSTANTIATE_TEST_SUITE_P(
    Angles, OneOperandCommand,
    ::testing::Values(
        Case{kSin, 30.0, "0.5", {"sin 30", "0.5"}},
        Case{kSin, 1.0, "0.0174524064372835", {"sin 1", "0.0174524064372835"}},
        Case{kSin, 180.0, "0", {"sin 180", "0"}}, Case{kSin, -90.0, "-1", {"sin -90", "-1"}},
        Case{kSin, 1e-20, "1.74532925199433E-22", {"sin 1E-20", "1.74532925199433E-22"}},
        // 1E+22 is 280 more than a whole number of turns.
        Case{kSin, 1e22, "-0.984807753012208", {"sin 1E+22", "-0.984807753012208"}},
        Case{kCos, 30.0, "0.866025403784439", {"cos 30", "0.866025403784439"}},
        Case{kCos, 90.0, "0", {"cos 90", "0"}}, Case{kCos, 420.0, "0.5", {"cos 420", "0.5"}},
        Case{kCos, -180.0, "-1", {"cos -180", "-1"}}, Case{kTan, 45.0, "1", {"tan 45", "1"}},
        Case{kTan, 135.0, "-1", {"tan 135", "-1"}},
        Case{kTan, 60.0, "1.73205080756888", {"tan 60", "1.73205080756888"}},
        Case{kTan, -180.0, "0", {"tan -180", "0"}}, Case{kTan, 90.0, "Error", {"tan 90", "Error"}},
        Case{kTan, -270.0, "Error", {"tan -270", "Error"}},
        Case{kTan, 1e300, "0", {"tan 1E+300", "0"}},  // a whole number of turns
        Case{kTan, 9000000000000090.0, "Error", {"tan 9.00000000000009E+15", "Error"}}));

// The tape says LOG, but the logarithm is the natural one: 100 gives 4.605, not 2. Overflow is
// handled in two ways. Ten to the power 309 leaves the display and writes no tape line, while the
// square of 1E+155 writes its first line and then "Error" with no rule between. An empty operand
// squares as 0.
INSTANTIATE_TEST_SUITE_P(
    LogAndPowers, OneOperandCommand,
    ::testing::Values(
        Case{kLog, 100.0, "4.60517018598809", {"LOG 100", "4.60517018598809"}},
        Case{kLog, 1.0, "0", {"LOG 1", "0"}},
        Case{kLog, kLargest, "709.782712893384", {"LOG 1.79769313486231E+308", "709.782712893384"}},
        Case{kLog, -4.0, "Error", {"LOG -4", "Error"}},
        Case{kLog, 0.0, "Error", {"LOG 0", "Error"}},
        Case{kTenTo, 2.0, "100", {"10 to the 2  power", "100"}},
        Case{kTenTo, -2.0, "0.01", {"10 to the -2  power", "0.01"}},
        Case{kTenTo, 301.0, "1E+301", {"10 to the 301  power", "1E+301"}},
        Case{kTenTo, 308.0, "1E+308", {"10 to the 308  power", "1E+308"}},
        Case{kTenTo, -400.0, "0", {"10 to the -400  power", "0"}}, Case{kTenTo, 309.0, "309", {}},
        Case{kTenTo, 1e300, "1E+300", {}}, Case{kSquare, 3.0, "9", {"3 \u00B2", kRule, "9"}},
        Case{kSquare, -1.5, "2.25", {"-1.5 \u00B2", kRule, "2.25"}},
        Case{kSquare, 1e154, "1E+308", {"1E+154 \u00B2", kRule, "1E+308"}},
        Case{kSquare, 1e-200, "0", {"1E-200 \u00B2", kRule, "0"}},
        Case{kSquare, 1e155, "Error", {"1E+155 \u00B2", "Error"}},
        Case{kSquare, Value{}, "0", {" \u00B2", kRule, "0"}}));  // as after a MOD by zero

// The tape starts with the operand and then takes each running product, with factors falling by 1
// and ending before they drop below 2. So 5.5 goes 5.5, 24.75 (times 4.5), 86.625 (times 3.5) and
// 216.5625 (times 2.5), and 1.5 is left out. 0 writes its result 1, while 1, 2 and -3 write
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Factorials, OneOperandCommand,
    ::testing::Values(Case{kFactorial, 5.0, "120", {"5", "20", "60", "120"}},
                      Case{kFactorial, 3.0, "6", {"3", "6"}},
                      Case{kFactorial, 5.5, "216.5625", {"5.5", "24.75", "86.625", "216.5625"}},
                      Case{kFactorial, 0.0, "1", {"1"}}, Case{kFactorial, 1.0, "1", {}},
                      Case{kFactorial, 2.0, "2", {}}, Case{kFactorial, 2.5, "2.5", {"2.5"}},
                      Case{kFactorial, -3.0, "-3", {}}));

TEST(Factorial, OperandsUpToTwoLeaveTheDisplayAsTyped) {
  Column column(2.0);
  // The typed point makes a rewrite visible, since numberText(2.0) would put "2" in its place.
  column.display.setText("2.");
  column.run(kFactorial);
  EXPECT_EQ(column.display.text(), "2.");
  EXPECT_EQ(column.calc.current(), 2.0);
}

// A factorial too long to list in full: the number of tape lines and the last of them stand for
// the whole tape.
struct LongFactorial {
  double x;
  const char* display;
  std::size_t tapeLines;
  const char* lastLine;
  friend std::ostream& operator<<(std::ostream& out, const LongFactorial& c) {
    return out << numberText(c.x);
  }
};

class FactorialOfLargeOperands : public ::testing::TestWithParam<LongFactorial> {};

// An overflowing product shows "Error", keeps the operand and leaves the
// products written so far; it must end quickly even where x - 1 == x.
TEST_P(FactorialOfLargeOperands, EndsWithTheLastProductOrAnError) {
  const LongFactorial& c = GetParam();
  Column column(c.x);
  column.run(kFactorial);
  EXPECT_EQ(column.display.text(), c.display);
  const Lines lines = column.tape.lines();
  // A wrong count ends the test here, so back() is not reached on an empty list.
  ASSERT_EQ(lines.size(), c.tapeLines);
  EXPECT_EQ(lines.back(), c.lastLine);
  expectOperandMatches(column, c.x, c.display);
  EXPECT_EQ(column.focus.sinkCount, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Factorials, FactorialOfLargeOperands,
    ::testing::Values(LongFactorial{170, "7.257415615308E+306", 169, "7.257415615308E+306"},
                      LongFactorial{171, "Error", 167, "5.17090862590695E+307"},
                      LongFactorial{1e300, "Error", 1, "1E+300"},
                      // 2^53 and 2^54; from 2^54 up, x - 1 == x
                      LongFactorial{9007199254740992.0, "Error", 19, "1.3715310171984E+303"},
                      LongFactorial{18014398509481984.0, "Error", 18, "3.99168061906944E+292"},
                      LongFactorial{kLargest, "Error", 1, "1.79769313486231E+308"}));

TEST(ScientificCommands, ExactAnglesGiveExactResults) {
  struct Exact {
    Command command;
    double degrees;
    double result;
  };
  // These compare the operand as a number, with no tolerance. A plain conversion to radians would
  // give about 6E-17 for cos 90 instead of 0.
  const Exact cases[] = {{kSin, 180, 0},  {kSin, 90, 1},  {kSin, -90, -1}, {kSin, 450, 1},
                         {kSin, 0, 0},    {kCos, 90, 0},  {kCos, 360, 1},  {kCos, 180, -1},
                         {kCos, -720, 1}, {kTan, 180, 0}, {kTan, 0, 0},    {kCos, 270, 0}};
  for (const Exact& c : cases) {
    Column column(c.degrees);
    column.run(c.command);
    EXPECT_EQ(column.calc.current(), c.result) << c.command.caption << " " << c.degrees;
  }
}

TEST(ScientificCommands, FocusGoesToTheSinkExceptAfterLog) {
  for (const Command& command : kAll) {
    // Between them these values reach the failures: 90 for the tangent, -4 for the logarithm,
    // 1e155 for the square and 171 for the factorial.
    for (double x : {5.0, 90.0, -4.0, 1e155, 171.0}) {  // results and failures alike
      Column column(x);
      column.run(command);
      EXPECT_EQ(column.focus.sinkCount, command.endsAtFocusSink ? 1 : 0)
          << command.caption << " " << x;
    }
  }
}

// After 2, +, 3 the command replaces the second operand; "=" then adds it.
TEST(ScientificCommands, LeavePendingOperatorAndEntryStateAlone) {
  for (const Command& command : kAll) {
    Column column(0.0);
    column.calc.number_Click(2);
    column.calc.number_Click(15);  // "+"
    column.calc.number_Click(3);
    // Sets the decimal point flag, so that a command that reset the entry state would be caught
    // below.
    column.calc.number_Click(10);  // "."
    column.run(command);
    EXPECT_EQ(column.calc.currentIndex(), 1) << command.caption;
    EXPECT_EQ(column.calc.pendingOperator(), Operator::Add) << command.caption;
    EXPECT_TRUE(column.calc.decimalPointTyped()) << command.caption;
    EXPECT_EQ(column.calc.operand(0), 2.0) << command.caption;
  }
  Column column(0.0);
  // Sine of 3 degrees is about 0.0523359562429, so the sum with the stored 2 is 2.05233595624294.
  for (int key : {2, 15, 3}) column.calc.number_Click(key);
  column.run(kSin);
  column.calc.equal_Click();
  EXPECT_EQ(column.display.text(), "2.05233595624294");
}

// Extreme operands, such as Paste can leave, never make an operand or a tape
// line non-finite.
TEST(ScientificCommands, KeepTheOperandFiniteForExtremeOperands) {
  // Besides the ends of the double range, the list has a negative zero, whole numbers past 2^53,
  // where subtracting 1 may change nothing, and a half at a size where 15 digits cannot show it.
  const double extremes[] = {kLargest,
                             -kLargest,
                             std::numeric_limits<double>::denorm_min(),
                             -std::numeric_limits<double>::denorm_min(),
                             -0.0,
                             1e300,
                             -1e300,
                             9007199254740993.0,
                             1e15 + 0.5};
  for (const Command& command : kAll) {
    for (double x : extremes) {
      Column column(x);
      column.run(command);
      EXPECT_TRUE(std::isfinite(valueOf(column.calc.current()))) << command.caption << " " << x;
      for (const std::string& line : column.tape.lines()) {
        // "Infinity" and "NaN" are the words numberText writes for non-finite values; the search
        // also finds "-Infinity".
        EXPECT_EQ(line.find("Infinity"), std::string::npos) << command.caption << " " << x;
        EXPECT_EQ(line.find("NaN"), std::string::npos) << command.caption << " " << x;
      }
    }
  }
}

}  // namespace
}  // namespace tallyfern
