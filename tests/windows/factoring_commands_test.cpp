/*
 * Runs FactoringCommands on two entry lists and a focus recorder, then reads the lists back.
 * Searches and roots append to the factor list, the copy commands append from it to the memory
 * list, and the remove commands take entries out of it. A command that returns false has left the
 * lists as they were. Where focus is checked, sinkCount equals the number of commands run on that
 * window, refused ones included.
 */
#include "windows/factoring_commands.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "memory/entry_list.h"
#include "support/fakes.h"

namespace tallyfern {
namespace {

using Entries = std::vector<std::string>;
constexpr int kNone = ListOfEntries::kNoSelection;

// The factoring window's list and commands beside a memory list.
struct Window {
  explicit Window(Entries factors = {}, Entries memory = {})
      : factorList(std::move(factors)), memoryList(std::move(memory)) {}

  EntryList factorList;
  EntryList memoryList;
  testing::FocusRecorder focus;
  // Declared last because members are built in this order, and the commands need the lists and the
  // recorder to exist.
  FactoringCommands commands{factorList, memoryList, focus};
};

// The texts for n and s, and the entries that the search should append. An empty list still means
// a search that succeeds.
struct Search {
  const char* n;
  const char* s;
  Entries entries;
  friend std::ostream& operator<<(std::ostream& out, const Search& search) {
    return out << "n \"" << search.n << "\", s \"" << search.s << '"';
  }
};

class PairSearch : public ::testing::TestWithParam<Search> {};

TEST_P(PairSearch, AppendsThePairsToWhatTheListHolds) {
  // The entry already there, and its selection, show that results are added behind it and neither
  // replace it nor move the selection.
  Window window({"7"});
  window.factorList.select(0);
  EXPECT_TRUE(window.commands.searchFactorPairs(GetParam().n, GetParam().s));
  Entries expected = {"7"};
  expected.insert(expected.end(), GetParam().entries.begin(), GetParam().entries.end());
  EXPECT_EQ(window.factorList.entries(), expected);
  EXPECT_EQ(window.factorList.selection(), 0);
  EXPECT_EQ(window.focus.sinkCount, 1);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Texts, PairSearch,
    ::testing::Values(
        Search{"12", "7", {"3", "4", "4", "3"}},
        Search{"12", "1", {"3", "4", "4", "3"}},
        Search{"12", "13", {"1", "12", "12", "1"}},
        Search{"12", "11", {"1", "12", "12", "1"}},
        Search{"12", "4", {"2", "6", "6", "2"}},
        Search{"16", "8", {"4", "4"}},
        Search{"16", "0", {"4", "4"}},
        Search{"36", "5", {"4", "9", "9", "4"}},
        Search{"12", "5", {}},
        Search{"", "7", {}},
        Search{"0", "1", {}},
        Search{"-12", "7", {}},
        Search{"12", "-7", {}},
        Search{"12", "", {}},
        Search{"12.5", "7", {}},
        Search{"1.2e1", "7.", {"3", "4", "4", "3"}},
        Search{"12ab", "7x", {"3", "4", "4", "3"}},
        Search{"9e15", "1e7", {"90000000", "100000000", "100000000", "90000000"}},
        Search{"8e15", "24e7", {"40000000", "200000000", "200000000", "40000000"}}));
// clang-format on

TEST(PairSearch, TwiceAddsTheSameEntriesTwice) {
  // Nothing merges repeats: the second search for 12 adds 3, 4, 4, 3 again.
  Window window;
  window.commands.searchFactorPairs("12", "7");
  window.commands.searchFactorPairs("12", "7");
  EXPECT_EQ(window.factorList.entries(), (Entries{"3", "4", "4", "3", "3", "4", "4", "3"}));
}

TEST(PairSearch, RefusesANumberItCouldNeverFinish) {
  // 9007199254740994 is 2^53 + 2, the first double above 2^53.
  for (const char* n : {"1e16", "9e99", "9007199254740994"}) {
    Window window({"5"});
    EXPECT_FALSE(window.commands.searchFactorPairs(n, "2")) << n;
    EXPECT_EQ(window.factorList.entries(), Entries{"5"});
    EXPECT_EQ(window.focus.sinkCount, 1);
  }
}

TEST(Roots, AppendTheRootsWithThePlusRootFirst) {
  Window window({"7"});
  // D = 25 - 24 = 1 gives (5 + 1) / 2 = 3, then (5 - 1) / 2 = 2.
  EXPECT_TRUE(window.commands.addQuadraticRoots("1", "-5", "6"));
  // The plus root comes first even when it is the smaller: (0 + 4) / -2 = -2, then 2.
  EXPECT_TRUE(window.commands.addQuadraticRoots("-1", "0", "4"));
  EXPECT_TRUE(window.commands.addQuadraticRoots("00001", "00002", "00001"));  // D = 0
  // Coefficients that are all zero, and x^2 + 1 with D = -4, add nothing and still count as
  // success.
  EXPECT_TRUE(window.commands.addQuadraticRoots("00000", "00000", "00000"));
  EXPECT_TRUE(window.commands.addQuadraticRoots("1", "0", "1"));
  EXPECT_EQ(window.factorList.entries(), (Entries{"7", "3", "2", "-2", "2", "-1", "-1"}));
  // 9e999 is beyond the double range, so this call is refused, yet it is among the six that move
  // the focus.
  EXPECT_FALSE(window.commands.addQuadraticRoots("9e999", "1", "1"));
  EXPECT_EQ(window.factorList.count(), 7);
  EXPECT_EQ(window.focus.sinkCount, 6);
}

TEST(FactorList, WhenFullTakesNoneOfTheEntries) {
  // With room for three, the four entries of the search are refused whole, the two roots fit, and
  // the next search fails with room for one. The last entry is then the root 2.
  Window window(Entries(ListOfEntries::kCapacity - 3, "1"));
  EXPECT_FALSE(window.commands.searchFactorPairs("12", "7"));
  EXPECT_TRUE(window.commands.addQuadraticRoots("1", "-5", "6"));
  EXPECT_FALSE(window.commands.searchFactorPairs("12", "7"));
  EXPECT_EQ(window.factorList.count(), ListOfEntries::kCapacity - 1);
  EXPECT_EQ(window.factorList.entryText(ListOfEntries::kCapacity - 2), "2");
}

TEST(CopyToMem, AppendsTheSelectedEntryKeepingBothSelections) {
  Window window({"3", "4", "4", "3"}, {"9", "8"});
  window.factorList.select(1);
  window.memoryList.select(0);
  EXPECT_TRUE(window.commands.copySelectedToMemory());
  EXPECT_EQ(window.memoryList.entries(), (Entries{"9", "8", "4"}));
  EXPECT_EQ(window.factorList.selection(), 1);
  EXPECT_EQ(window.memoryList.selection(), 0);

  // Without a selection the copy succeeds and adds nothing.
  window.factorList.select(kNone);
  EXPECT_TRUE(window.commands.copySelectedToMemory());
  EXPECT_EQ(window.memoryList.count(), 3);
  EXPECT_EQ(window.focus.sinkCount, 2);
}

TEST(CopyAllToMem, AppendsEveryEntryInOrderKeepingBothSelections) {
  Window window({"3", "4", "4", "3"}, {"9"});
  window.factorList.select(2);
  window.memoryList.select(0);
  EXPECT_TRUE(window.commands.copyAllToMemory());
  EXPECT_EQ(window.memoryList.entries(), (Entries{"9", "3", "4", "4", "3"}));
  EXPECT_EQ(window.factorList.entries(), (Entries{"3", "4", "4", "3"}));
  EXPECT_EQ(window.factorList.selection(), 2);
  EXPECT_EQ(window.memoryList.selection(), 0);

  Window empty({}, {"9"});
  EXPECT_TRUE(empty.commands.copyAllToMemory());
  EXPECT_EQ(empty.memoryList.entries(), Entries{"9"});
  EXPECT_EQ(empty.focus.sinkCount, 1);
}

// All or none: a memory list cut short would pass for the whole copy.
TEST(CopyToMem, IntoAFullMemoryListCopiesNothing) {
  // Room for three refuses the copy of all four, which leaves space for the selected one. Room for
  // four is filled by the first copy, so the second fails.
  for (const int room : {0, 3, 4}) {
    Window window({"3", "4", "4", "3"}, Entries(ListOfEntries::kCapacity - room, "1"));
    window.factorList.select(0);
    EXPECT_EQ(window.commands.copyAllToMemory(), room >= 4) << "room for " << room;
    EXPECT_EQ(window.memoryList.count(), ListOfEntries::kCapacity - room + (room >= 4 ? 4 : 0));
    EXPECT_EQ(window.commands.copySelectedToMemory(), room > 0 && room < 4) << "room for " << room;
    EXPECT_EQ(window.focus.sinkCount, 2);
  }
}

TEST(Remove, TakesTheSelectedEntryAndSelectsNone) {
  Window window({"3", "4", "4", "3"});
  window.commands.removeSelected();  // nothing selected: nothing changes
  EXPECT_EQ(window.factorList.count(), 4);
  window.factorList.select(1);
  window.commands.removeSelected();
  // Only one of the two equal entries goes.
  EXPECT_EQ(window.factorList.entries(), (Entries{"3", "4", "3"}));
  EXPECT_EQ(window.factorList.selection(), kNone);
  EXPECT_EQ(window.focus.sinkCount, 2);
}

TEST(RemoveAll, EmptiesTheList) {
  Window window({"3", "4", "4", "3"});
  window.factorList.select(3);
  window.commands.removeAll();
  EXPECT_TRUE(window.factorList.entries().empty());
  EXPECT_EQ(window.factorList.selection(), kNone);
  // Emptying an empty list still moves the focus.
  window.commands.removeAll();
  EXPECT_EQ(window.focus.sinkCount, 2);
}

}  // namespace
}  // namespace tallyfern
