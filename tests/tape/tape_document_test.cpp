/*
 * Checks which path a tape document proposes for saving, which folder it offers for opening, and
 * whether it counts as changed. A fresh document builds the path from the day and folder passed
 * in. After savedOrOpened the remembered file takes the place of both, and the mark set by
 * noteChange is cleared.
 */
#include "tape/tape_document.h"

#include <gtest/gtest.h>

namespace tallyfern {
namespace {

using namespace std::chrono;

struct DayCase {
  const char* name;
  year_month_day day;
  const char* proposed;
};

class ProposedSaveFile : public testing::TestWithParam<DayCase> {};

TEST_P(ProposedSaveFile, IsNamedAfterTheDayGiven) {
  const TapeDocument tape;
  EXPECT_EQ(tape.proposedSaveFile(GetParam().day, "/home/ada/Documents"),
            std::filesystem::path("/home/ada/Documents") / GetParam().proposed);
}

// Month and day in the wrong order would show: 25 January would come out as 2027-25-01, while 3
// March reads the same either way.
INSTANTIATE_TEST_SUITE_P(
    Days, ProposedSaveFile,
    testing::Values(DayCase{"day_and_month_differ", 2026y / December / 14d, "Tape 2026-12-14.txt"},
                    DayCase{"day_and_month_equal", 2027y / March / 3d, "Tape 2027-03-03.txt"},
                    DayCase{"month_beyond_twelve_if_swapped", 2027y / January / 25d,
                            "Tape 2027-01-25.txt"}),
    [](const testing::TestParamInfo<DayCase>& info) { return info.param.name; });

TEST(TapeDocument, AfterASaveOrAnOpenProposesThatFile) {
  TapeDocument tape;
  EXPECT_EQ(tape.openFolder("/home/ada/Documents"), "/home/ada/Documents");
  tape.savedOrOpened("/srv/books/Tape 2026-12-14.txt");
  // Neither argument may show in the answer: without the remembered file they would give "Tape
  // 2027-01-05.txt" in the other folder.
  EXPECT_EQ(tape.proposedSaveFile(2027y / January / 5d, "/home/ada/Documents"),
            "/srv/books/Tape 2026-12-14.txt");
  EXPECT_EQ(tape.openFolder("/home/ada/Documents"), "/srv/books");
}

TEST(TapeDocument, ChangesCountUntilTheNextSaveOrOpen) {
  TapeDocument tape;
  EXPECT_FALSE(tape.changedSinceSavedOrOpened());
  tape.noteChange();
  EXPECT_TRUE(tape.changedSinceSavedOrOpened());
  tape.savedOrOpened("/tmp/tape.txt");
  EXPECT_FALSE(tape.changedSinceSavedOrOpened());
}

}  // namespace
}  // namespace tallyfern
