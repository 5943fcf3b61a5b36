#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/calculator.h"
#include "core/display.h"
#include "core/exact_sum.h"
#include "core/focus.h"
#include "memory/list_of_entries.h"

namespace tallyfern {

enum class SortOrder { Ascending, Descending };

// The entries as a sort leaves them: ordered by leading-number value and
// rewritten as the number texts of their values, so "Error" becomes 0 and
// "0.50" becomes 0.5. Equal values give equal texts, which makes the order
// among them invisible.
//
// An entry whose number lies beyond the double range has no number text
// that reads back as its value, so it keeps its own text and sorts as plus
// or minus infinity; such entries keep their original order among
// themselves, in both directions.
std::vector<std::string> sortedByValue(const std::vector<std::string>& entries, SortOrder order);

// "Total", "Average", "Sort /\" (ascending) and "Sort \/" (descending) over
// the whole memory list, each ending with the focus sink. On an empty list
// they do nothing else.
class ListStatisticsCommands {
 public:
  ListStatisticsCommands(ListOfEntries& list, Calculator& calculator, Display& display,
                         Focus& focus);

  // The exact sum of the entries' values as their number texts read,
  // rounded to 15 digits, shown and made the current operand. A sum beyond
  // the double range (an entry's number beyond it included) shows "Error"
  // and keeps the operand.
  void total();

  // The same exact sum divided by the entry count, as the nearest double:
  // every entry counts, also one without a leading number.
  void average();

  // The list rebuilt in one batch by sortedByValue, nothing selected. The
  // display and the operands stay as they were.
  void sortAscending();
  void sortDescending();

 private:
  std::vector<std::string> entryTexts() const;
  ExactSum sumOfValues() const;
  void showResult(std::optional<double> result);
  void sort(SortOrder order);

  ListOfEntries& list_;
  Calculator& calculator_;
  Display& display_;
  Focus& focus_;
};

}  // namespace tallyfern
