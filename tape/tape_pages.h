#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace tallyfern {

// The rows of one printed page: [firstRow, endRow) of all the rows the tape's
// lines print as, counted from the first line's first row.
struct PageRows {
  std::size_t firstRow = 0;
  std::size_t endRow = 0;
  bool operator==(const PageRows&) const = default;
};

// How many rows of `rowHeight` fit on a page `pageHeight` high, at least one.
int rowsPerPage(double pageHeight, double rowHeight);

// Splits the tape's lines across pages of `perPage` rows, in order. A line
// prints as rowsOfLines[i] rows (one, or more where a long line wraps). No
// line is cut across pages: one that does not fit on what is left of a page
// starts the next. Only a line longer than a whole page is cut, starting on
// a page of its own and filling as many as it needs. No lines, no pages.
std::vector<PageRows> tapePages(std::span<const int> rowsOfLines, int perPage);

}  // namespace tallyfern
