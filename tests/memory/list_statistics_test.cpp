/*
 * Runs the total, average and two sort commands of a memory list on a desk whose operand starts at
 * 7, then inspects what each changed and what it left alone. Tables of entries with expected
 * results feed two parameterised suites, whose check methods take the command as a member pointer.
 * Separate tests cover a pending addition and the empty list. Last, sortedByValue is called
 * directly, without a desk, and compared with the literal exchange sort on random lists.
 */
#include "memory/list_statistics.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/number_text.h"
#include "support/calculator_desk.h"
#include "support/literal_algorithms.h"

namespace tallyfern {
namespace {

using Entries = std::vector<std::string>;

constexpr double kKept = 7.0;

// A memory list holding the given entries, and a current operand of 7 that
// shows whether a command replaced it.
struct Desk : testing::CalculatorDesk {
  ListStatisticsCommands& commands = mainWindow.statistics;

  // The base constructor fills the list and runs Form_Load first, so the 7 is entered on a
  // calculator that is already loaded.
  explicit Desk(Entries entries) : CalculatorDesk(std::move(entries)) { enter(kKept); }
};

// The text and the operand are expected separately because the display rounds to 15 digits while
// the operand keeps the full double: 5 / 3 shows as 1.66666666666667.
struct Result {
  const char* shown;
  double operand;  // kKept where the operand must stay as it was
};

// On an error only the display changes; the operand must still be 7.
const Result kError{"Error", kKept};

struct Statistics {
  Entries entries;
  Result total;
  Result average;
  // GoogleTest prints the parameter through this operator, so a failing case is named by its
  // entries.
  friend std::ostream& operator<<(std::ostream& out, const Statistics& s) {
    return out << ::testing::PrintToString(s.entries);
  }
};

class StatisticsOf : public ::testing::TestWithParam<Statistics> {
 protected:
  void check(void (ListStatisticsCommands::*command)(), const Result& expected) {
    Desk desk(GetParam().entries);
    // A selection is made first so that the check below can tell that the command leaves it in
    // place.
    desk.list.select(0);
    (desk.commands.*command)();
    EXPECT_EQ(desk.display.text(), expected.shown);
    // The comparison is exact on purpose: adding 0.1 and 0.2 as doubles gives 0.30000000000000004,
    // which would fail against the expected 0.3.
    EXPECT_EQ(desk.calc.current(), expected.operand);
    EXPECT_EQ(desk.list.entries(), GetParam().entries);
    EXPECT_EQ(desk.list.selection(), 0);
    EXPECT_TRUE(desk.tape.text().empty());
    EXPECT_EQ(desk.focus.sinkCount, 1);
  }
};

TEST_P(StatisticsOf, Total) { check(&ListStatisticsCommands::total, GetParam().total); }

TEST_P(StatisticsOf, Average) { check(&ListStatisticsCommands::average, GetParam().average); }

// A text without a number adds zero but still counts as an entry: 2, Error, 4 total 6 and average
// 6 / 3 = 2. A text with a leading number adds that number, so 12 apples, 0.50 and 1e3 make
// 1012.5. The average is an error whenever the total is, even for two entries of 1.7e308, whose
// mean would fit a double.
INSTANTIATE_TEST_SUITE_P(
    Entries, StatisticsOf,
    ::testing::Values(
        Statistics{{"1", "2", "3"}, {"6", 6}, {"2", 2}},
        Statistics{{"1", "2"}, {"3", 3}, {"1.5", 1.5}},
        Statistics{{"1", "2", "2"}, {"5", 5}, {"1.66666666666667", 5.0 / 3}},
        Statistics{{"2", "Error", "4"}, {"6", 6}, {"2", 2}},
        Statistics{{"0.1", "0.2"}, {"0.3", 0.3}, {"0.15", 0.15}},
        Statistics{{"", "5"}, {"5", 5}, {"2.5", 2.5}},
        Statistics{{"12 apples", "0.50", "1e3"}, {"1012.5", 1012.5}, {"337.5", 337.5}},
        Statistics{{"-3", "2", "-3"}, {"-4", -4}, {"-1.33333333333333", -4.0 / 3}},
        Statistics{{"-0"}, {"0", 0}, {"0", 0}}, Statistics{{"1e-400", "1"}, {"1", 1}, {"0.5", 0.5}},
        // At the ends of the double range: the exact sum, in any order.
        Statistics{{"1.7e308", "1.7e308"}, kError, kError},
        Statistics{{"1.7e308", "1.7e308", "-1.7e308"},
                   {"1.7E+308", 1.7e308},
                   {"5.66666666666667E+307", 1.7e308 / 3}},
        Statistics{{"-1.7e308", "1.7e308", "1.7e308"},
                   {"1.7E+308", 1.7e308},
                   {"5.66666666666667E+307", 1.7e308 / 3}},
        Statistics{{"1e400"}, kError, kError}, Statistics{{"5", "-1e400"}, kError, kError},
        Statistics{{"1e400", "-1e400"}, kError, kError}));

// The result replaces the operand being entered: with "5 +" pending it
// becomes the second operand.
TEST(Total, BecomesTheOperandBeingEntered) {
  Desk desk({"1", "2"});
  desk.calc.CE_Click();
  desk.calc.number_Click(5);
  desk.calc.number_Click(15);  // +
  desk.commands.total();
  EXPECT_EQ(desk.display.text(), "3");
  // The 5 stays at index 0 and the total 3 lands at index 1, so equals gives 5 + 3 = 8.
  EXPECT_EQ(desk.calc.operand(0), 5.0);
  EXPECT_EQ(desk.calc.currentIndex(), 1);
  desk.calc.equal_Click();
  EXPECT_EQ(desk.display.text(), "8");
}

TEST(ListStatistics, OnAnEmptyListOnlyMoveTheFocus) {
  for (const auto command :
       {&ListStatisticsCommands::total, &ListStatisticsCommands::average,
        &ListStatisticsCommands::sortAscending, &ListStatisticsCommands::sortDescending}) {
    // Each command gets a new desk, so a sinkCount of 1 belongs to that command alone. The average
    // must also leave the 7 in place here, where there are no entries to divide by.
    Desk desk({});
    (desk.commands.*command)();
    EXPECT_EQ(desk.display.text(), "7");
    EXPECT_EQ(desk.calc.current(), kKept);
    EXPECT_TRUE(desk.list.entries().empty());
    EXPECT_EQ(desk.focus.sinkCount, 1);
  }
}

// Both orders are spelled out because descending is not always ascending reversed: 1e400 and 2e400
// keep their list order in both.
struct Sorting {
  Entries entries;
  Entries ascending;
  Entries descending;
  friend std::ostream& operator<<(std::ostream& out, const Sorting& s) {
    return out << ::testing::PrintToString(s.entries);
  }
};

class SortOf : public ::testing::TestWithParam<Sorting> {
 protected:
  void check(void (ListStatisticsCommands::*command)(), const Entries& expected) {
    Desk desk(GetParam().entries);
    // Selecting the last entry needs a list that is not empty, which holds for every case in the
    // table. It gives the sort a selection to clear.
    desk.list.select(desk.list.count() - 1);
    (desk.commands.*command)();
    EXPECT_EQ(desk.list.entries(), expected);
    EXPECT_EQ(desk.list.selection(), ListOfEntries::kNoSelection);
    EXPECT_EQ(desk.display.text(), "7");
    EXPECT_EQ(desk.calc.current(), kKept);
    EXPECT_EQ(desk.focus.sinkCount, 1);
  }
};

TEST_P(SortOf, Ascending) { check(&ListStatisticsCommands::sortAscending, GetParam().ascending); }

TEST_P(SortOf, Descending) {
  check(&ListStatisticsCommands::sortDescending, GetParam().descending);
}

// Sorting also rewrites the entries as number texts: 007 becomes 7, 0.50 becomes 0.5, and a text
// without a number becomes 0.
INSTANTIATE_TEST_SUITE_P(
    Entries, SortOf,
    ::testing::Values(
        Sorting{{"10", "9", "Error", "0.50"}, {"0", "0.5", "9", "10"}, {"10", "9", "0.5", "0"}},
        Sorting{{"007"}, {"7"}, {"7"}},
        Sorting{{"-3", "2", "-3"}, {"-3", "-3", "2"}, {"2", "-3", "-3"}},
        Sorting{{"", "abc", "-0", "0."}, {"0", "0", "0", "0"}, {"0", "0", "0", "0"}},
        Sorting{{"1.5e3", "1500", "1500.00", " 2"},
                {"2", "1500", "1500", "1500"},
                {"1500", "1500", "1500", "2"}},
        Sorting{
            {"0.00001", "1e15", "-2.5"}, {"-2.5", "1E-05", "1E+15"}, {"1E+15", "1E-05", "-2.5"}},
        Sorting{{"1.7976931348623157e308", "-1e308"},
                {"-1E+308", "1.79769313486231E+308"},
                {"1.79769313486231E+308", "-1E+308"}},
        // Numbers beyond the double range keep their texts, in list order.
        Sorting{{"1e400", "5", "-1e400", "2e400", "-7e999"},
                {"-1e400", "-7e999", "5", "1e400", "2e400"},
                {"1e400", "2e400", "5", "-1e400", "-7e999"}}));

// Texts from a small pool of values, so that lists have many duplicates,
// with texts that are no numbers and both zeros.
Entries randomEntries(std::mt19937& random, std::size_t size) {
  static const Entries kOddTexts = {"Error", "",      "abc",  "-0", "0",  "0.",   ".5",    "5.",
                                    "1e2",   "-1E+1", "0.50", " 3", "+4", "-0.0", "1e-400"};
  // Only 41 whole values are possible, so a long list is bound to repeat some of them. About a
  // quarter of the entries are odd texts, a quarter end in .25 and half are whole numbers.
  std::uniform_int_distribution<int> value(-20, 20);
  std::uniform_int_distribution<int> kind(0, 3);
  // The distribution includes both of its ends, hence the size less one.
  std::uniform_int_distribution<std::size_t> odd(0, kOddTexts.size() - 1);
  Entries entries;
  for (std::size_t i = 0; i < size; ++i) {
    switch (kind(random)) {
      case 0:
        entries.push_back(kOddTexts[odd(random)]);
        break;
      case 1:
        // The suffix is joined to the text, so -3 gives -3.25 and not -2.75.
        entries.push_back(std::to_string(value(random)) + ".25");
        break;
      default:
        entries.push_back(std::to_string(value(random)));
    }
  }
  return entries;
}

// The random pool holds no number beyond the double range, since the reference writes every value
// anew with numberText while the tested sort keeps such texts as they are.
TEST(SortedByValue, MatchesTheLiteralExchangeSortOnRandomLists) {
  std::mt19937 random(32767);
  std::uniform_int_distribution<std::size_t> size(0, 300);
  for (int round = 0; round < 300; ++round) {
    // One list of 3000 entries costs the quadratic reference about 4.5 million comparisons per
    // order; the other rounds stay at 300 entries or fewer, and may be empty.
    const Entries entries = randomEntries(random, round == 0 ? 3000 : size(random));
    for (const SortOrder order : {SortOrder::Ascending, SortOrder::Descending}) {
      ASSERT_EQ(sortedByValue(entries, order), testing::literalSortedTexts(entries, order))
          << ::testing::PrintToString(entries);
    }
  }
}

}  // namespace
}  // namespace tallyfern
