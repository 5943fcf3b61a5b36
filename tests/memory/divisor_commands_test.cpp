/*
 * Sends the divisors of the current operand to the tape or to the memory list and checks what
 * arrives. The same table of operands drives both ways: the tape gets a separator after the
 * divisors, the list gets the divisors alone. Both commands give the focus back to the sink and
 * leave the calculation in progress untouched, and the list takes a listing whole or not at all.
 */
#include "memory/divisor_commands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/calculator_desk.h"

namespace tallyfern {
namespace {

struct Desk : testing::CalculatorDesk {
  DivisorCommands& commands = mainWindow.divisors;
};

// The divisors are the expected texts in rising order; an empty vector means that the operand has
// none to list.
struct Listing {
  double operand;
  std::vector<std::string> divisors;
};

class FactorsOf : public ::testing::TestWithParam<Listing> {};

TEST_P(FactorsOf, GoToTheTapeWithTheSeparatorOnlyWhenFound) {
  Desk desk;
  desk.enter(GetParam().operand);
  desk.commands.factorsToTape();
  std::vector<std::string> expected = GetParam().divisors;
  // With no divisors the tape must stay empty, without even a separator.
  if (!expected.empty()) expected.emplace_back(kSeparatorLine);
  EXPECT_EQ(desk.tape.lines(), expected);
  EXPECT_TRUE(desk.list.entries().empty());
  EXPECT_EQ(desk.focus.sinkCount, 1);
}

TEST_P(FactorsOf, GoToTheEndOfTheListKeepingTheSelection) {
  Desk desk;
  desk.list.appendAll({"Error", "5"});
  // Selects an entry other than the last, so a command that moved the selection to the appended
  // entries would be noticed.
  desk.list.select(0);
  desk.enter(GetParam().operand);
  desk.commands.factorsToMemory();
  std::vector<std::string> expected = {"Error", "5"};
  expected.insert(expected.end(), GetParam().divisors.begin(), GetParam().divisors.end());
  EXPECT_EQ(desk.list.entries(), expected);
  EXPECT_EQ(desk.list.selection(), 0);
  EXPECT_TRUE(desk.tape.text().empty());
  EXPECT_EQ(desk.focus.sinkCount, 1);
}

// Two values are at work: the operand's size rounded, which is divided, and the size itself, which
// limits the candidates. 0.99 rounds to 1, but the first candidate, 1, is already above 0.99, so
// nothing is listed. -2147483648 gives nothing because its size is one more than a 32-bit integer
// holds.
INSTANTIATE_TEST_SUITE_P(
    Operands, FactorsOf,
    ::testing::Values(
        Listing{12, {"1", "2", "3", "4", "6", "12"}}, Listing{-12, {"1", "2", "3", "4", "6", "12"}},
        Listing{13, {"1", "13"}}, Listing{1, {"1"}}, Listing{0, {}}, Listing{0.5, {}},
        Listing{-0.5, {}}, Listing{-0.0, {}}, Listing{0.99, {}},
        Listing{7.5, {"1", "2", "4"}},       // r is 8, candidates stop at 7
        Listing{6.5, {"1", "2", "3", "6"}},  // r is 6: halves go to even
        Listing{2.5, {"1", "2"}}, Listing{1.4, {"1"}},
        Listing{36, {"1", "2", "3", "4", "6", "9", "12", "18", "36"}},
        Listing{2147483647, {"1", "2147483647"}}, Listing{-2147483647.4, {"1", "2147483647"}},
        // Beyond what Mod takes: nothing at all.
        Listing{2147483647.5, {}}, Listing{-2147483648, {}}, Listing{3e9, {}}, Listing{1e300, {}}));

TEST(Factors, LeaveTheCalculatorAsItWas) {
  Desk desk;
  // Types 2, plus, then the digits 1 and 2, so the second operand is 12 while the addition still
  // waits.
  desk.type("2 plus 1 2");
  desk.commands.factorsToTape();
  desk.commands.factorsToMemory();
  EXPECT_EQ(desk.tape.lines(),
            (std::vector<std::string>{"1", "2", "3", "4", "6", "12", std::string(kSeparatorLine)}));
  EXPECT_EQ(desk.display.text(), "12");
  EXPECT_EQ(desk.calc.operand(0), 2.0);
  EXPECT_EQ(desk.calc.operand(1), 12.0);
  EXPECT_EQ(desk.calc.currentIndex(), 1);
  EXPECT_EQ(desk.calc.pendingOperator(), Operator::Add);
  EXPECT_FALSE(desk.calc.decimalPointTyped());
  desk.calc.equal_Click();
  EXPECT_EQ(desk.display.text(), "14");
}

// The list takes the divisors all together or not at all, so that a full
// list never shows a listing cut short.
TEST(FactorsToMem, AppendsNothingWhenTheDivisorsDoNotAllFit) {
  // A full list, one place too few for the six divisors of 12, and an exact fit.
  for (const int room : {0, 5, 6}) {
    Desk desk;
    desk.list.replaceAll(std::vector<std::string>(ListOfEntries::kCapacity - room, "1"));
    desk.enter(12);  // six divisors
    EXPECT_EQ(desk.commands.factorsToMemory(), room >= 6);
    const int expected = room >= 6 ? ListOfEntries::kCapacity : ListOfEntries::kCapacity - room;
    EXPECT_EQ(desk.list.count(), expected) << "room for " << room;
    // The filler "1" is also the first divisor, so this line alone could not tell a listing cut
    // short after one entry; the count above does.
    EXPECT_EQ(desk.list.entryText(desk.list.count() - 1), room >= 6 ? "12" : "1");
    EXPECT_EQ(desk.focus.sinkCount, 1);
  }
}

}  // namespace
}  // namespace tallyfern
