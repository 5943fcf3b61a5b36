/*
 * Exercises the memory list commands on a Window with in-memory parts, calling them directly on
 * MemoryCommands and preparing the calculator by role names through type. Remove, Remove All and
 * the moves share one table-driven test of entries, selection and focus. The other tests separate
 * two kinds of content: Add stores the display text, Replace stores the operand as number text,
 * and Recall sends an entry's text to the display and its leading number to the operand. A full
 * list must refuse Add by returning false.
 */
#include "memory/memory_commands.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "support/calculator_desk.h"

namespace tallyfern {
namespace {

using Entries = std::vector<std::string>;
constexpr int kNone = ListOfEntries::kNoSelection;

// The main window's calculator and memory list on in-memory parts.
struct Window : testing::CalculatorDesk {
  MemoryCommands& memory = mainWindow.memory;

  explicit Window(Entries entries = {}, int selection = kNone)
      : CalculatorDesk(std::move(entries)) {
    // Has to follow the base constructor, which fills the list: an index can only be selected once
    // its entry is there.
    list.select(selection);
  }

  // Commands by role, leaving the focus count at 0.
  void type(const std::string& keys) {
    // The qualified name reaches the base version; a plain type(keys) would call this function
    // again without end.
    CalculatorDesk::type(keys);
    focus.reset();
  }
};

using Handler = void (MemoryCommands::*)();

struct Reorder {
  const char* command;
  Handler handler;
  Entries before;
  int selectedBefore;
  Entries after;
  int selectedAfter;
  friend std::ostream& operator<<(std::ostream& out, const Reorder& r) {
    out << r.command << " on";
    for (const std::string& entry : r.before) out << ' ' << entry;
    return out << " with " << r.selectedBefore << " selected";
  }
};

class SelectionRule : public ::testing::TestWithParam<Reorder> {};

TEST_P(SelectionRule, LeavesTheEntriesAndSelectionAndEndsAtTheFocusSink) {
  const Reorder& r = GetParam();
  Window window(r.before, r.selectedBefore);
  (window.memory.*r.handler)();
  EXPECT_EQ(window.list.entries(), r.after);
  EXPECT_EQ(window.list.selection(), r.selectedAfter);
  EXPECT_EQ(window.focus.sinkCount, 1);
}

constexpr Handler kRemove = &MemoryCommands::btnRemove_Click;
constexpr Handler kRemoveAll = &MemoryCommands::removeAll;
constexpr Handler kMoveUp = &MemoryCommands::moveUp;
constexpr Handler kMoveDown = &MemoryCommands::moveDown;

// After a removal the selection keeps its index, now on the following entry: removing index 1 of
// "1", "2", "3" leaves it on "3". Removing the last entry moves it back by one, and emptying the
// list clears it. With no selection, Remove takes the last entry and still selects nothing.
INSTANTIATE_TEST_SUITE_P(
    Remove, SelectionRule,
    ::testing::Values(Reorder{"Remove", kRemove, {"1", "2", "3"}, 0, {"2", "3"}, 0},
                      Reorder{"Remove", kRemove, {"1", "2", "3"}, 1, {"1", "3"}, 1},
                      Reorder{"Remove", kRemove, {"1", "2", "3"}, 2, {"1", "2"}, 1},
                      Reorder{"Remove", kRemove, {"1", "2"}, 0, {"2"}, 0},
                      Reorder{"Remove", kRemove, {"1"}, 0, {}, kNone},
                      Reorder{"Remove", kRemove, {"1", "2", "3"}, kNone, {"1", "2"}, kNone},
                      Reorder{"Remove", kRemove, {}, kNone, {}, kNone},
                      Reorder{"Remove All", kRemoveAll, {"1", "2", "3"}, 1, {}, kNone},
                      Reorder{"Remove All", kRemoveAll, {"1"}, kNone, {}, kNone},
                      Reorder{"Remove All", kRemoveAll, {}, kNone, {}, kNone}));

// A move swaps the selected entry with its neighbour and the selection travels along, so "3"
// climbs from index 2 to 1 to 0 over the first two rows. At either end nothing wraps around. A
// list of two entries is expected to stay as it is, even where a neighbour exists.
INSTANTIATE_TEST_SUITE_P(
    Moves, SelectionRule,
    ::testing::Values(Reorder{"Move up", kMoveUp, {"1", "2", "3"}, 2, {"1", "3", "2"}, 1},
                      Reorder{"Move up", kMoveUp, {"1", "3", "2"}, 1, {"3", "1", "2"}, 0},
                      Reorder{"Move up", kMoveUp, {"3", "1", "2"}, 0, {"3", "1", "2"}, 0},
                      Reorder{"Move up", kMoveUp, {"1", "2", "3"}, kNone, {"1", "2", "3"}, kNone},
                      Reorder{"Move up", kMoveUp, {"1", "2"}, 1, {"1", "2"}, 1},
                      Reorder{"Move up", kMoveUp, {}, kNone, {}, kNone},
                      Reorder{"Move down", kMoveDown, {"3", "1", "2"}, 0, {"1", "3", "2"}, 1},
                      Reorder{"Move down", kMoveDown, {"1", "3", "2"}, 1, {"1", "2", "3"}, 2},
                      Reorder{"Move down", kMoveDown, {"1", "2", "3"}, 2, {"1", "2", "3"}, 2},
                      Reorder{
                          "Move down", kMoveDown, {"1", "2", "3"}, kNone, {"1", "2", "3"}, kNone},
                      Reorder{"Move down", kMoveDown, {"1", "2"}, 0, {"1", "2"}, 0},
                      Reorder{"Move down", kMoveDown, {}, kNone, {}, kNone}));

struct Addition {
  const char* shown;
  Entries before;
  int selectedBefore;
  Entries after;
};

TEST(Add, AppendsTheDisplayAsShownAndSelectsIt) {
  // "0.50" keeps its trailing zero because the text is taken from the display; the number text of
  // the same value would be "0.5".
  const Addition cases[] = {{"0.50", {}, kNone, {"0.50"}},
                            {"Error", {"1", "2"}, 0, {"1", "2", "Error"}},
                            {"", {"1"}, kNone, {"1", ""}},
                            {"12\u00B2", {"1"}, 0, {"1", "12\u00B2"}}};
  for (const Addition& c : cases) {
    Window window(c.before, c.selectedBefore);
    window.display.setText(c.shown);
    EXPECT_TRUE(window.memory.btnAdd_Click());
    EXPECT_EQ(window.list.entries(), c.after) << c.shown;
    EXPECT_EQ(window.list.selection(), window.list.count() - 1) << c.shown;
    EXPECT_EQ(window.display.text(), c.shown);
    EXPECT_EQ(window.focus.sinkCount, 1);
  }
}

TEST(Add, LeavesTheCalculatorAsItWas) {
  Window window;
  // Leaves a second operand half typed, the state with the most to lose: a pending operator, index
  // 1 and a typed decimal point. If Add reset one of these, the next digit or operator would act
  // differently.
  window.type("5 plus 0 point 5 0");
  window.memory.btnAdd_Click();
  const auto& calc = window.calc;
  EXPECT_EQ(std::make_tuple(window.display.text(), calc.operand(0), calc.operand(1),
                            calc.currentIndex(), calc.pendingOperator(), calc.decimalPointTyped()),
            std::make_tuple(std::string("0.50"), Value(5.0), Value(0.5), 1, Operator::Add, true));
}

TEST(KeyA, AddsForEitherCaseAndIgnoresEveryOtherKey) {
  // The last two codes catch a narrowed comparison: 'a' + 256 is 353, which cut to 8 bits is 'a'
  // again, and 225 is 'a' + 128, which cut to 7 bits is 'a' too.
  const std::pair<std::int16_t, bool> keys[] = {{'a', true},  {'A', true},  {'b', false},
                                                {'1', false}, {' ', false}, {0, false},
                                                {-1, false},  {225, false}, {'a' + 256, false}};
  for (const auto& [key, adds] : keys) {
    Window window({"1"});
    window.display.setText("7");
    // An ignored key also returns true, since false is kept for a refused Add.
    EXPECT_TRUE(window.memory.focusSinkKeyPress(key)) << key;
    EXPECT_EQ(window.list.entries(), adds ? Entries({"1", "7"}) : Entries({"1"})) << key;
    EXPECT_EQ(window.list.selection(), adds ? 1 : kNone) << key;
    EXPECT_EQ(window.focus.sinkCount, adds ? 1 : 0) << key;
  }
}

Entries fullList() {
  Entries entries;
  // Each text equals its starting index, so a moved or lost entry shows up by its text.
  for (int i = 0; i < ListOfEntries::kCapacity; ++i) entries.push_back(std::to_string(i));
  return entries;
}

// A full list refuses Add, changing nothing the user can see, and reports
// the refusal so the window can signal it.
TEST(FullList, RefusesAddAndTheKeyAAndKeepsEveryEntry) {
  Window window(fullList(), 5);
  window.display.setText("99");
  EXPECT_FALSE(window.memory.btnAdd_Click());
  EXPECT_FALSE(window.memory.focusSinkKeyPress('a'));
  EXPECT_EQ(window.list.entries(), fullList());
  EXPECT_EQ(window.list.selection(), 5);
  EXPECT_EQ(window.display.text(), "99");
  // Both refused attempts still send the focus to the sink, one each.
  EXPECT_EQ(window.focus.sinkCount, 2);
}

TEST(FullList, TakesTheLastEntryAndRefusesTheOneAfter) {
  Entries entries = fullList();
  entries.pop_back();
  // One place is free and nothing is selected, so the selection checked below comes from Add
  // itself.
  Window window(entries);
  window.display.setText("last");
  EXPECT_TRUE(window.memory.btnAdd_Click());
  EXPECT_EQ(window.list.count(), ListOfEntries::kCapacity);
  EXPECT_EQ(window.list.selection(), ListOfEntries::kCapacity - 1);
  EXPECT_EQ(window.list.entryText(ListOfEntries::kCapacity - 1), "last");
  EXPECT_FALSE(window.memory.btnAdd_Click());
  window.memory.btnRemove_Click();  // the selected last entry: room again
  EXPECT_TRUE(window.memory.btnAdd_Click());
  EXPECT_EQ(window.list.entryText(ListOfEntries::kCapacity - 1), "last");
}

TEST(FullList, MovesTheLastEntries) {
  Window window(fullList(), ListOfEntries::kCapacity - 1);
  window.memory.moveDown();
  EXPECT_EQ(window.list.selection(), ListOfEntries::kCapacity - 1);
  window.memory.moveUp();
  EXPECT_EQ(window.list.selection(), ListOfEntries::kCapacity - 2);
  // The last text is kCapacity - 1, here "32766", so the capacity is 32767. Moving up swaps it
  // with "32765", which then stands last.
  EXPECT_EQ(window.list.entryText(ListOfEntries::kCapacity - 2), "32766");
  EXPECT_EQ(window.list.entryText(ListOfEntries::kCapacity - 1), "32765");
}

struct Replacement {
  const char* keys;
  Entries before;
  int selected;
  Entries after;
};

// Replace writes the number text of the operand, not the display.
TEST(Replace, RewritesTheSelectedEntryAndKeepsTheFocus) {
  // Display and operand differ in the first two rows: 0.50 is shown but 0.5 is written, and after
  // 8 / 0 the operand is 0 although the display reads "Error". With no selection the list stays as
  // it was.
  const Replacement cases[] = {
      {"0 point 5 0", {"0.50"}, 0, {"0.5"}},
      {"8 divide 0 equals", {"1", "2", "3"}, 1, {"1", "0", "3"}},
      {"7 mod 0 equals", {"1", "2"}, 0, {"", "2"}},  // MOD by zero leaves the operand empty
      {"5 plus 6", {"1", "2"}, 1, {"1", "6"}},
      {"4 2", {"1", "2"}, kNone, {"1", "2"}},
  };
  for (const Replacement& c : cases) {
    Window window(c.before, c.selected);
    window.type(c.keys);
    window.memory.replaceSelected();
    EXPECT_EQ(window.list.entries(), c.after) << c.keys;
    EXPECT_EQ(window.list.selection(), c.selected) << c.keys;
    // Window::type has set the count back to 0, so this measures replaceSelected alone.
    EXPECT_EQ(window.focus.sinkCount, 0) << c.keys;
  }
}

struct Recollection {
  const char* entry;
  const char* display;
  double operand;
};

// The operand was 7 before each recall.
TEST(Recall, ShowsTheEntryAndReadsItsLeadingNumber) {
  // The display always takes the whole text, while the operand takes only the leading number:
  // "-2.5abc" gives -2.5 and "Error" gives 0. Too small a number becomes 0, but one too large
  // leaves the 7 in place.
  const Recollection cases[] = {
      {"12", "12", 12},        {"Error", "Error", 0},   {"", "", 0}, {"-2.5abc", "-2.5abc", -2.5},
      {"1e999", "1e999", 7},  // beyond the double range: the operand stays
      {"-1e999", "-1e999", 7}, {"1e-999", "1e-999", 0},
  };
  for (const Recollection& c : cases) {
    // The "3" at index 0 would give itself away if Recall read the first entry instead of the
    // selected one.
    Window window({"3", c.entry}, 1);
    window.type("7");
    window.memory.recallSelected();
    EXPECT_EQ(window.display.text(), c.display) << c.entry;
    EXPECT_EQ(window.calc.current(), c.operand) << c.entry;
    EXPECT_EQ(window.list.entries(), Entries({"3", c.entry})) << c.entry;
    EXPECT_EQ(window.list.selection(), 1) << c.entry;
    EXPECT_EQ(window.focus.sinkCount, 0) << c.entry;
  }
}

TEST(Recall, DoesNothingWithoutASelection) {
  Window window({"12"});
  window.type("7");
  window.memory.recallSelected();
  EXPECT_EQ(window.display.text(), "7");
  EXPECT_EQ(window.calc.current(), 7.0);
}

TEST(Recall, ContinuesLikeTypedDigitsAndKeepsTheOperatorPending) {
  Window window({"12"}, 0);
  window.type("5 plus");
  window.memory.recallSelected();
  // The 3 is appended to the recalled 12, making 123, and the pending plus gives 5 + 123 = 128.
  window.type("3 equals");
  EXPECT_EQ(window.tape.lines().front(), "5 + 123");
  EXPECT_EQ(window.display.text(), "128");
}

TEST(MemoryList, ErrorEntryRoundTrip) {
  Window window;
  window.type("8 divide 0 equals");
  window.memory.btnAdd_Click();
  // Replaces "Error" on the display and sets the operand to 5, so that both values checked below
  // must come from the recall.
  window.type("5");
  window.memory.recallSelected();
  EXPECT_EQ(window.list.entries(), Entries({"Error"}));
  EXPECT_EQ(window.display.text(), "Error");
  EXPECT_EQ(window.calc.current(), 0.0);
}

// Which commands end at the focus sink, on a list with a selection, one
// without, and an empty one.
TEST(MemoryList, FocusSinkOnEveryPathOfTheCommandsThatUseIt) {
  const std::pair<Handler, int> commands[] = {{kRemove, 1},
                                              {kRemoveAll, 1},
                                              {kMoveUp, 1},
                                              {kMoveDown, 1},
                                              {&MemoryCommands::replaceSelected, 0},
                                              {&MemoryCommands::recallSelected, 0}};
  const std::pair<Entries, int> lists[] = {
      {{"1", "2", "3"}, 1}, {{"1", "2", "3"}, kNone}, {{}, kNone}};
  for (const auto& [handler, sinks] : commands) {
    // Each pair gets its own Window, so the count starts afresh and paths that change nothing,
    // such as a move without a selection, are measured too.
    for (const auto& [entries, selected] : lists) {
      Window window(entries, selected);
      (window.memory.*handler)();
      EXPECT_EQ(window.focus.sinkCount, sinks);
    }
  }
}

}  // namespace
}  // namespace tallyfern
