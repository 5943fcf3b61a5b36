/*
 * Reads the entries by their leading numbers and either reduces them to one result or rebuilds the
 * list in value order. Total and average share one exact sum and one way of showing a result; both
 * sorts share a function that works on copied texts and hands the new order back for a single
 * replacement.
 */
#include "memory/list_statistics.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "core/exact_sum.h"
#include "core/number_text.h"

namespace tallyfern {

std::vector<std::string> sortedByValue(const std::vector<std::string>& entries, SortOrder order) {
  // Finite values are sorted as plain doubles; entries beyond the double
  // range go before or after them with their own texts, in list order.
  std::vector<double> finite;
  // Kept apart because these entries return as their own texts, while the finite ones are
  // rewritten from their values.
  std::vector<std::string> belowRange;
  std::vector<std::string> aboveRange;
  finite.reserve(entries.size());
  for (const std::string& entry : entries) {
    const double value = leadingNumber(entry);
    if (std::isfinite(value)) {
      finite.push_back(value);
    } else {
      (value < 0 ? belowRange : aboveRange).push_back(entry);
    }
  }

  const bool ascending = order == SortOrder::Ascending;
  if (ascending) {
    std::sort(finite.begin(), finite.end());
  } else {
    std::sort(finite.begin(), finite.end(), std::greater<>());
  }

  std::vector<std::string> sorted;
  sorted.reserve(entries.size());
  // Descending swaps the two groups but reverses neither: 5, 1E+400, -1E+400, 2 becomes 1E+400, 5,
  // 2, -1E+400.
  const std::vector<std::string>& first = ascending ? belowRange : aboveRange;
  const std::vector<std::string>& last = ascending ? aboveRange : belowRange;
  sorted.insert(sorted.end(), first.begin(), first.end());
  for (const double value : finite) sorted.push_back(numberText(value));
  sorted.insert(sorted.end(), last.begin(), last.end());
  return sorted;
}

ListStatisticsCommands::ListStatisticsCommands(ListOfEntries& list, Calculator& calculator,
                                               Display& display, Focus& focus)
    : list_(list), calculator_(calculator), display_(display), focus_(focus) {}

std::vector<std::string> ListStatisticsCommands::entryTexts() const {
  std::vector<std::string> texts;
  texts.reserve(static_cast<std::size_t>(list_.count()));
  for (int i = 0; i < list_.count(); ++i) texts.push_back(list_.entryText(i));
  return texts;
}

// An empty result changes the display alone. Otherwise the operand takes the double itself, not
// the shown text read back.
void ListStatisticsCommands::showResult(std::optional<double> result) {
  if (result) {
    display_.setText(numberText(*result));
    calculator_.setCurrent(*result);
  } else {
    display_.setText("Error");
  }
}

ExactSum ListStatisticsCommands::sumOfValues() const {
  ExactSum sum;
  for (int i = 0; i < list_.count(); ++i) sum.add(leadingNumber(list_.entryText(i)));
  return sum;
}

void ListStatisticsCommands::total() {
  if (list_.count() > 0) showResult(sumOfValues().rounded());
  focus_.toFocusSink();
}

void ListStatisticsCommands::average() {
  const int n = list_.count();
  // The check keeps the divisor above 0. Entries 6, Error and 3 sum to 9 and average 3, since
  // Error adds 0 but still counts.
  if (n > 0) showResult(sumOfValues().dividedBy(n));
  focus_.toFocusSink();
}

void ListStatisticsCommands::sort(SortOrder order) {
  // The texts are copied out before the list is replaced, so the sort never reads entries that are
  // being rewritten.
  if (list_.count() > 0) list_.replaceAll(sortedByValue(entryTexts(), order));
  focus_.toFocusSink();
}

void ListStatisticsCommands::sortAscending() { sort(SortOrder::Ascending); }

void ListStatisticsCommands::sortDescending() { sort(SortOrder::Descending); }

}  // namespace tallyfern
