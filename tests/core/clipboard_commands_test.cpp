/*
 * Runs copy and paste against a calculator desk and checks the display, the operand, the clipboard
 * and the tape after them. Copy sends the display text unchanged and reports whether the clipboard
 * took it. Paste goes the other way: the text is cut to a longest length and shown, and its
 * leading number becomes the current operand, so the two must agree even for huge or overflowing
 * text. Several tests then type on or press keys to see that later steps use the pasted value.
 */
#include "core/clipboard_commands.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "support/calculator_desk.h"

namespace tallyfern {
namespace {

struct ClipboardFixture : ::testing::Test, testing::CalculatorDesk {
  // The desk is a base class, so it is fully built before this reference binds to its window's
  // commands.
  ClipboardCommands& commands = mainWindow.clipboard;
};

TEST_F(ClipboardFixture, CopyPutsTheDisplayAsShown) {
  for (const char* shown : {"Error", "5.", "", "0.50"}) {
    display.setText(shown);
    commands.copyDisplay();
    EXPECT_EQ(clipboard.text(), shown);
  }
  EXPECT_EQ(focus.sinkCount, 4);
}

TEST_F(ClipboardFixture, PasteShowsTheTextAndTakesItsLeadingNumber) {
  const struct {
    const char* clipboard;
    double operand;
  } cases[] = {{"12abc", 12}, {"", 0}, {"Error", 0}, {"3\n4\n5", 3}, {"  -2.5e1 apples", -25}};
  for (const auto& c : cases) {
    clipboard.setText(c.clipboard);
    // Display and operand part ways here: "3\n4\n5" is shown with its line breaks, but the operand
    // is 3.
    commands.pasteDisplay();
    EXPECT_EQ(display.text(), c.clipboard);
    EXPECT_EQ(calc.current(), c.operand) << c.clipboard;
  }
}

// A clipboard that another program keeps hold of.
class HeldClipboard final : public Clipboard {
 public:
  std::string text() const override { return "theirs"; }
  // The text is dropped without a word, so a refusal shows in text() still giving "theirs" after
  // the call.
  void setText(const std::string&) override {}
};

TEST_F(ClipboardFixture, CopyTellsWhetherTheClipboardTookTheText) {
  display.setText("42");
  EXPECT_TRUE(commands.copyDisplay());
  HeldClipboard held;
  ClipboardCommands refused(calc, display, held, focus);
  EXPECT_FALSE(refused.copyDisplay());
  EXPECT_EQ(display.text(), "42");
}

// The display shows "Error" for a number no double holds, and the operand
// and the tape follow it, as 0, whatever the operand was before.
TEST_F(ClipboardFixture, APasteBeyondTheDoubleRangeIsAnErrorEverythingAgreesOn) {
  for (const std::string& pasted :
       std::vector<std::string>{"1e309", "-1e309", "1e400 and more", std::string(400, '7')}) {
    // A fresh tape for each round makes front() below the line of this round's addition.
    tape = {};
    // Leaves 2 as the second operand. If the failed paste kept it, "equals" would show 7 instead
    // of 5.
    type("clear-all 5 plus 2");
    clipboard.setText(pasted);
    commands.pasteDisplay();
    EXPECT_EQ(display.text(), "Error") << pasted;
    EXPECT_EQ(calc.current(), 0.0) << pasted;
    type("equals");
    EXPECT_EQ(display.text(), "5") << pasted;
    EXPECT_EQ(tape.lines().front(), "5 + 0") << pasted;
  }
}

TEST_F(ClipboardFixture, PastedOperandJoinsThePendingOperation) {
  clipboard.setText("12abc");
  commands.pasteDisplay();
  calc.number_Click(15);  // +
  calc.number_Click(3);
  calc.equal_Click();
  EXPECT_EQ(display.text(), "15");
  EXPECT_EQ(tape.lines().front(), "12 + 3");
}

TEST_F(ClipboardFixture, PasteKeepsTheStartOfALongTextAndAFiniteOperand) {
  constexpr std::size_t kLongest = ClipboardCommands::kLongestPaste;
  // One code point in four bytes. The last case puts it at place kLongest, where it must stay
  // whole while the "7" after it goes, so the limit counts code points, not bytes.
  const std::string smile = "\U0001F600";
  std::string withData = "44444" + std::string(10'000'000, '4');
  // Index 5 is just past "44444". The zero byte ends the number there; without it the run of fours
  // would go on and overflow a double.
  withData[5] = '\0';  // binary data after the leading number
  const struct {
    std::string pasted;
    std::string shown;
    double operand;
  } cases[] = {
      {"1e999", "Error", 0},
      {std::string(kLongest, '9'), "Error", 0},  // beyond a double
      {"12 apples" + std::string(10'000'000, 'x'), "12 apples" + std::string(kLongest - 9, 'x'),
       12},
      {withData, withData.substr(0, kLongest), 44444},
      {std::string(kLongest - 1, ' ') + smile + "7", std::string(kLongest - 1, ' ') + smile, 0},
  };
  for (const auto& c : cases) {
    // Most cases expect 0, so a start of -1 shows that the paste itself set the operand.
    calc.setCurrent(-1.0);
    clipboard.setText(c.pasted);
    commands.pasteDisplay();
    EXPECT_EQ(display.text(), c.shown);
    EXPECT_EQ(calc.current(), c.operand);
  }
}

// Add copies the display into the list: after a huge paste each entry holds
// only what the display kept.
TEST_F(ClipboardFixture, AddingAHugePasteAgainAndAgainHoldsOnlyTheKeptStart) {
  clipboard.setText("3.5 " + std::string(10'000'000, '-'));
  commands.pasteDisplay();
  for (int press = 0; press < 100; ++press) mainWindow.memory.focusSinkKeyPress('A');
  ASSERT_EQ(list.count(), 100);
  for (const std::string& entry : list.entries()) {
    EXPECT_EQ(entry.size(), ClipboardCommands::kLongestPaste);
    EXPECT_TRUE(entry.starts_with("3.5 --"));
  }
}

}  // namespace
}  // namespace tallyfern
