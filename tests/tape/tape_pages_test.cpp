/*
 * Checks how lines of one or more rows are shared out over pages, and how many rows fit a given
 * height. Each PagesCase runs as a test of its own that compares the whole list of pages at once.
 */
#include "tape/tape_pages.h"

#include <gtest/gtest.h>

namespace tallyfern {
namespace {

// A page is a half-open range of rows counted from the tape's start: {0, 3} then {3, 4} share no
// row.
struct PagesCase {
  const char* name;
  std::vector<int> rowsOfLines;
  int perPage;
  std::vector<PageRows> pages;
};

class TapePages : public testing::TestWithParam<PagesCase> {};

TEST_P(TapePages, FillPagesInOrderWithoutCuttingALine) {
  EXPECT_EQ(tapePages(GetParam().rowsOfLines, GetParam().perPage), GetParam().pages);
}

// With 2 rows to a page, {1, 5, 1} ends the first page at row 1, cuts the long line at rows 3 and
// 5, and lets its last row share {5, 7} with the next line.
INSTANTIATE_TEST_SUITE_P(
    Lines, TapePages,
    testing::Values(PagesCase{"no_lines_no_pages", {}, 3, {}},
                    PagesCase{"one_short_page", {1, 1}, 3, {{0, 2}}},
                    PagesCase{"exactly_full", {1, 1, 1}, 3, {{0, 3}}},
                    PagesCase{"one_row_over", {1, 1, 1, 1}, 3, {{0, 3}, {3, 4}}},
                    PagesCase{"wrapped_line_moves_whole", {1, 1, 2}, 3, {{0, 2}, {2, 4}}},
                    PagesCase{"wrapped_line_fills_a_page", {1, 2, 1}, 3, {{0, 3}, {3, 4}}},
                    PagesCase{"line_longer_than_a_page_starts_its_own",
                              {1, 5, 1},
                              2,
                              {{0, 1}, {1, 3}, {3, 5}, {5, 7}}},
                    PagesCase{
                        "line_longer_than_a_page_shares_its_last", {4, 1}, 3, {{0, 3}, {3, 5}}},
                    PagesCase{"one_row_pages", {1, 2, 1}, 1, {{0, 1}, {1, 2}, {2, 3}, {3, 4}}}),
    [](const testing::TestParamInfo<PagesCase>& info) { return info.param.name; });

TEST(RowsPerPage, CountsWholeRowsAndAtLeastOne) {
  EXPECT_EQ(rowsPerPage(100.0, 10.0), 10);
  EXPECT_EQ(rowsPerPage(109.9, 10.0), 10);
  EXPECT_EQ(rowsPerPage(5.0, 10.0), 1);
  EXPECT_EQ(rowsPerPage(100.0, 0.0), 1);
}

}  // namespace
}  // namespace tallyfern
