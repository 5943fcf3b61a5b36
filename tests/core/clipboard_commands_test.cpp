#include "core/clipboard_commands.h"

#include <gtest/gtest.h>

#include "support/calculator_desk.h"

namespace tallyfern {
namespace {

struct ClipboardFixture : ::testing::Test, testing::CalculatorDesk {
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
    commands.pasteDisplay();
    EXPECT_EQ(display.text(), c.clipboard);
    EXPECT_EQ(calc.current(), c.operand) << c.clipboard;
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

TEST_F(ClipboardFixture, PasteOfHugeOrOverflowingTextKeepsTheOperandFinite) {
  calc.number_Click(7);
  clipboard.setText("1e999");
  commands.pasteDisplay();
  EXPECT_EQ(display.text(), "1e999");
  EXPECT_EQ(calc.current(), 7.0);

  std::string huge(10'000'000, '4');
  huge[5] = '\0';  // binary data after the leading number
  clipboard.setText(huge);
  commands.pasteDisplay();
  EXPECT_EQ(display.text().size(), huge.size());
  EXPECT_EQ(calc.current(), 44444.0);
}

}  // namespace
}  // namespace tallyfern
