/*
 * Checks the bytes a tape is saved as and the file name proposed for a day. Each CR LF of the tape
 * becomes a single line feed, and a last line without a break gets one. Other characters pass
 * through as they are, but a text that starts with U+FEFF gets a second one in front.
 */
#include "tape/tape_file.h"

#include <gtest/gtest.h>

#include "tape/tape_buffer.h"

namespace tallyfern {
namespace {

struct FileCase {
  const char* name;
  std::string tape;
  std::string file;
};

class TapeFileText : public testing::TestWithParam<FileCase> {};

TEST_P(TapeFileText, HoldsTheLinesAsTheyStandEachEndedByALineFeed) {
  EXPECT_EQ(tapeFileText(GetParam().tape), GetParam().file);
}

const std::string kRule(kSeparatorLine);

// The mark is doubled because reading a file drops one at its very start; a single one would be
// lost when the tape is opened again.
INSTANTIATE_TEST_SUITE_P(
    Tapes, TapeFileText,
    testing::Values(
        FileCase{"empty", "", ""},
        FileCase{"calculation", "12 + 3\r\n" + kRule + "\r\n15\r\n", "12 + 3\n" + kRule + "\n15\n"},
        FileCase{"typed_last_line_gets_its_break", "1\r\nnote", "1\nnote\n"},
        FileCase{"empty_lines_stay", "\r\n\r\n1\r\n\r\n", "\n\n1\n\n"},
        FileCase{"non_ascii_bytes_unchanged", "\u00E9t\u00E9 \u20AC \U0001F600\r\n",
                 "\u00E9t\u00E9 \u20AC \U0001F600\n"},
        FileCase{"leading_no_break_space_kept_behind_a_byte_order_mark", "\uFEFF1\r\n",
                 "\uFEFF\uFEFF1\n"},
        FileCase{"blanks_and_tabs_unchanged", "  1 \t\r\n", "  1 \t\n"},
        FileCase{"long_line", std::string(10'000, '7') + "\r\n", std::string(10'000, '7') + "\n"}),
    [](const testing::TestParamInfo<FileCase>& info) { return info.param.name; });

TEST(TapeFileText, SavesWhatTheProgramAndTheUserWrote) {
  TapeBuffer tape;
  tape.MyPrint("2 + 2");
  tape.MyPrint(kSeparatorLine);
  tape.MyPrint("4");
  // type adds no break, so the "1" printed next lands on the same line.
  tape.type("kept for the invoice ");
  tape.MyPrint("1");
  EXPECT_EQ(tapeFileText(tape.text()), "2 + 2\n" + kRule + "\n4\nkept for the invoice 1\n");
}

TEST(ProposedTapeFileName, NamesTheDayWithTwoDigitMonthAndDay) {
  using namespace std::chrono;
  EXPECT_EQ(proposedTapeFileName(2026y / December / 14d), "Tape 2026-12-14.txt");
  EXPECT_EQ(proposedTapeFileName(2027y / January / 5d), "Tape 2027-01-05.txt");
}

}  // namespace
}  // namespace tallyfern
