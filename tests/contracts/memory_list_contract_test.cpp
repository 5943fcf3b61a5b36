/*
 * Runs one set of tests against the memory list alone and against the same list with its view
 * attached, so both must behave alike. The fixture drives the list directly and then asks the
 * wrapper, through expectShownAsStored, whether what is shown still matches. For the bare list
 * that check is empty; for the shown one it compares the view's rows and selection with the list.
 * TearDown runs it after each test, and tests that loop over cases also call it after each step.
 */
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QItemSelectionModel>
#include <memory>
#include <string>
#include <vector>

#include "memory/entry_list.h"
#include "ui/widgets/entry_list_view.h"

namespace tallyfern {
namespace {

using Entries = std::vector<std::string>;
constexpr int kNone = ListOfEntries::kNoSelection;

// The list on its own.
struct PlainList {
  EntryList list;
  void expectShownAsStored() const {}
};

// The list as the window shows it: every row shows its entry on one line,
// and the row shown selected is the list's selection.
struct ShownList {
  EntryList list;
  // Declared after the list it refers to, so it is built later and destroyed first.
  EntryListView view{list};

  ShownList() { view.show(); }

  void expectShownAsStored() const {
    const QAbstractItemModel* model = view.model();
    // An ASSERT, since it leaves the function before rows are compared that one side lacks.
    ASSERT_EQ(model->rowCount(), list.count());
    for (int row = 0; row < list.count(); ++row)
      EXPECT_EQ(model->index(row, 0).data().toString(), oneLine(list.entryText(row))) << row;
    const QModelIndexList selected = view.selectionModel()->selectedIndexes();
    EXPECT_EQ(selected.isEmpty() ? kNone : selected.front().row(), list.selection());
  }

  // The start of the text on one line: control characters blanked, and cut
  // short with an ellipsis after 200 characters.
  static QString oneLine(const std::string& text) {
    const QString whole = QString::fromStdString(text);
    // The cut comes before the blanking and counts UTF-16 units: 100,000 sevens show as 200 sevens
    // and an ellipsis, and a CR LF pair becomes two spaces.
    QString shown = whole.left(200);
    if (whole.size() > 200) shown += QChar(0x2026);
    for (QChar& c : shown)
      if (c.unicode() < 0x20 || c.unicode() == 0x7F) c = ' ';
    return shown;
  }
};

template <typename Implementation>
class MemoryListContract : public ::testing::Test {
 protected:
  Implementation shown;
  // An alias for the wrapper's own list, so changes made through it are made to the list the view
  // shows.
  EntryList& list = shown.list;

  Entries entries() const {
    Entries all;
    for (int i = 0; i < list.count(); ++i) all.push_back(list.entryText(i));
    return all;
  }
  void fill(const Entries& texts, int selection = kNone) {
    list.replaceAll(texts);
    list.select(selection);
  }
  void TearDown() override { shown.expectShownAsStored(); }
};

using Implementations = ::testing::Types<PlainList, ShownList>;
TYPED_TEST_SUITE(MemoryListContract, Implementations);

TYPED_TEST(MemoryListContract, AppendAddsALastEntryAndKeepsTheSelection) {
  this->fill({"1", "2"}, 0);
  EXPECT_TRUE(this->list.append("3"));
  EXPECT_EQ(this->entries(), (Entries{"1", "2", "3"}));
  EXPECT_EQ(this->list.selection(), 0);
}

TYPED_TEST(MemoryListContract, RemoveKeepsTheSameEntrySelectedOrNoneWhenItGoes) {
  // Taking out index 0 shifts a selection at 2 down to 1, taking out index 2 leaves one at 1
  // alone, and taking out the selected entry clears the selection.
  const struct {
    int removed, selectedBefore, selectedAfter;
  } cases[] = {{0, 2, 1}, {2, 1, 1}, {1, 1, kNone}, {0, kNone, kNone}};
  for (const auto& c : cases) {
    this->fill({"a", "b", "c"}, c.selectedBefore);
    this->list.remove(c.removed);
    EXPECT_EQ(this->list.count(), 2);
    EXPECT_EQ(this->list.selection(), c.selectedAfter) << c.removed << " " << c.selectedBefore;
    this->shown.expectShownAsStored();
  }
}

TYPED_TEST(MemoryListContract, SelectionMovesAndClears) {
  this->fill({"a", "b", "c"});
  for (const int index : {2, 0, kNone, 1}) {
    this->list.select(index);
    EXPECT_EQ(this->list.selection(), index);
    this->shown.expectShownAsStored();
  }
  // With three entries the last valid index is 2.
  EXPECT_THROW(this->list.select(3), std::out_of_range);
}

TYPED_TEST(MemoryListContract, SetEntryTextRewritesOneEntry) {
  this->fill({"a", "b"}, 1);
  this->list.setEntryText(0, "0.5");
  EXPECT_EQ(this->entries(), (Entries{"0.5", "b"}));
  EXPECT_EQ(this->list.selection(), 1);
}

// However an entry is shown, its text comes back exactly as stored.
TYPED_TEST(MemoryListContract, EntryTextsComeBackExactlyAsStored) {
  const Entries odd = {std::string(100'000, '7'), "1\n2\r\n3", "a\tb", std::string("x\0y", 3),
                       "\xF0\x9F\x8C\xBF fern",   ""};
  this->fill(odd);
  EXPECT_EQ(this->entries(), odd);
  this->list.setEntryText(5, odd[0] + "\n");
  EXPECT_EQ(this->list.entryText(5), odd[0] + "\n");
}

// Starting two short of the capacity, a batch of three is refused whole and the count stays put,
// whereas a batch of two fills the list exactly. Finding "b" at the end shows that the refused
// append replaced nothing.
TYPED_TEST(MemoryListContract, CapacityIsAllOrNone) {
  Entries almostFull(ListOfEntries::kCapacity - 2, "1");
  this->fill(almostFull);
  EXPECT_FALSE(this->list.appendAll({"a", "b", "c"}));
  EXPECT_EQ(this->list.count(), ListOfEntries::kCapacity - 2);
  EXPECT_TRUE(this->list.appendAll({"a", "b"}));
  EXPECT_TRUE(this->list.isFull());
  EXPECT_FALSE(this->list.append("c"));
  EXPECT_EQ(this->list.entryText(ListOfEntries::kCapacity - 1), "b");
}

// Unlike appendAll, an oversized replacement is cut to the capacity, here dropping five entries,
// rather than refused.
TYPED_TEST(MemoryListContract, ReplaceAllKeepsAtMostTheCapacityAndSelectsNothing) {
  this->fill({"a"}, 0);
  Entries tooMany(ListOfEntries::kCapacity + 5, "2");
  this->list.replaceAll(tooMany);
  EXPECT_EQ(this->list.count(), ListOfEntries::kCapacity);
  EXPECT_EQ(this->list.selection(), kNone);
  this->list.replaceAll({});
  EXPECT_EQ(this->list.count(), 0);
}

}  // namespace
}  // namespace tallyfern
