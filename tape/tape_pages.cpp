/*
 * Works out how many rows fit on a page and shares the tape's rows out among pages.
 */
#include "tape/tape_pages.h"

#include <algorithm>
#include <cmath>

namespace tallyfern {

int rowsPerPage(double pageHeight, double rowHeight) {
  // The negated comparisons also catch NaN, which then gives one row.
  if (!(rowHeight > 0) || !(pageHeight > rowHeight)) return 1;
  // The cap keeps the value within int before the cast.
  return static_cast<int>(std::min(std::floor(pageHeight / rowHeight), 1e9));
}

std::vector<PageRows> tapePages(std::span<const int> rowsOfLines, int perPage) {
  const auto rowsOnPage = static_cast<std::size_t>(std::max(perPage, 1));
  std::vector<PageRows> pages;
  std::size_t pageStart = 0;
  std::size_t row = 0;
  const auto endPage = [&] {
    pages.push_back({pageStart, row});
    pageStart = row;
  };
  // Lines of 3, 4 and 12 rows at 5 per page give [0, 3), [3, 7), [7, 12), [12, 17) and [17, 19).
  for (const int rows : rowsOfLines) {
    const auto lineRows = static_cast<std::size_t>(std::max(rows, 0));
    const std::size_t used = row - pageStart;
    if (used > 0 && used + lineRows > rowsOnPage) endPage();
    for (std::size_t i = 0; i < lineRows; ++i) {
      if (row - pageStart == rowsOnPage) endPage();
      ++row;
    }
  }
  if (row > pageStart) endPage();
  return pages;
}

}  // namespace tallyfern
