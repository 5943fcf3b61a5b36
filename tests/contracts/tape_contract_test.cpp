/*
 * Checks that the in-memory tape and the tape widget behave alike when lines are printed and when
 * the user types in between. Each wrapper gives the shared tests the same three operations: typing
 * at the end, reading the lines back and testing the caret.
 */
#include <gtest/gtest.h>

#include <QTextCursor>
#include <string>
#include <vector>

#include "tape/tape_buffer.h"
#include "ui/widgets/tape_view.h"

namespace tallyfern {
namespace {

using Lines = std::vector<std::string>;

struct BufferTape {
  TapeBuffer tape;
  void userTypes(const std::string& text) { tape.type(text); }
  Lines lines() const { return tape.lines(); }
  bool caretBeforeLastBreak() const { return tape.caret() == tape.text().size() - 1; }
};

struct WidgetTape {
  TapeView tape;
  void userTypes(const std::string& text) {
    // Printing leaves the caret before the final break, so without this move the typed text would
    // join the line above.
    tape.moveCursor(QTextCursor::End);
    tape.insertPlainText(QString::fromStdString(text));
  }
  Lines lines() const {
    QStringList split = tape.toPlainText().split('\n');
    // Only the one piece after the final break is dropped: "15\n\n" splits into "15" and two empty
    // pieces, and one of those must stay as the printed empty line.
    if (!split.isEmpty() && split.back().isEmpty()) split.pop_back();
    Lines result;
    for (const QString& line : split) result.push_back(line.toStdString());
    return result;
  }
  bool caretBeforeLastBreak() const {
    return tape.textCursor().position() == tape.toPlainText().size() - 1;
  }
};

template <typename Implementation>
class TapeContract : public ::testing::Test {
 protected:
  Implementation paper;
};

using Implementations = ::testing::Types<BufferTape, WidgetTape>;
TYPED_TEST_SUITE(TapeContract, Implementations);

TYPED_TEST(TapeContract, EachLineGoesBelowTheLastWithTheCaretBeforeItsBreak) {
  const std::string rule(kSeparatorLine);
  for (const std::string& line : {std::string("12 + 3"), rule, std::string("15"), std::string()}) {
    this->paper.tape.MyPrint(line);
    EXPECT_TRUE(this->paper.caretBeforeLastBreak()) << line;
  }
  EXPECT_EQ(this->paper.lines(), (Lines{"12 + 3", rule, "15", ""}));
}

TYPED_TEST(TapeContract, ALineTheUserTypedWithoutABreakIsContinued) {
  this->paper.tape.MyPrint("1");
  this->paper.userTypes("note: ");
  this->paper.tape.MyPrint("2");
  this->paper.tape.MyPrint("3");
  EXPECT_EQ(this->paper.lines(), (Lines{"1", "note: 2", "3"}));
  EXPECT_TRUE(this->paper.caretBeforeLastBreak());
}

}  // namespace
}  // namespace tallyfern
