/*
 * Checks how printed and typed text join on the tape: MyPrint ends its line with CR LF, and typed
 * text without a break is continued by the next MyPrint.
 */
#include "tape/tape_buffer.h"

#include <gtest/gtest.h>

namespace tallyfern {
namespace {

TEST(TapeBuffer, AppendsLinesWithCrLfAndPutsTheCaretBeforeTheLastBreak) {
  TapeBuffer tape;
  tape.MyPrint("12 + 3");
  tape.MyPrint(kSeparatorLine);
  tape.MyPrint("");
  EXPECT_EQ(tape.text(), "12 + 3\r\n\u00AF\u00AF\u00AF\u00AF\u00AF\r\n\r\n");
  // Offset of the final LF, counted in bytes.
  EXPECT_EQ(tape.caret(), tape.text().size() - 1);
  EXPECT_EQ(tape.lines(),
            (std::vector<std::string>{"12 + 3", "\u00AF\u00AF\u00AF\u00AF\u00AF", ""}));
}

TEST(TapeBuffer, ContinuesALineTheUserTypedWithoutABreak) {
  TapeBuffer tape;
  tape.MyPrint("1");
  tape.type("note");
  tape.MyPrint("2");
  EXPECT_EQ(tape.lines(), (std::vector<std::string>{"1", "note2"}));
}

}  // namespace
}  // namespace tallyfern
