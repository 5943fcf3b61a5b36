/*
 * Sets a range of awkward texts on a plain text display and on the Qt label, and checks that both
 * give them back unchanged. What is visible is checked separately, through expectShownPart, which
 * does nothing for the plain display.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/fakes.h"
#include "ui/widgets/display_label.h"

namespace tallyfern {
namespace {

struct TextOnly {
  testing::TextDisplay display;
  void expectShownPart(const std::string&) const {}
};

// The label keeps the whole text but shows what a one-line, right-aligned
// display can: the end of the text, with control characters blanked.
struct Label {
  DisplayLabel display;
  void expectShownPart(const std::string& text) const {
    // The qualified call reads what the label paints; the display's own text() gives back the
    // whole text.
    const QString shown = display.QLabel::text();
    const QString whole = QString::fromStdString(text);
    EXPECT_LE(shown.size(), 200);
    for (const QChar c : shown) EXPECT_FALSE(c.unicode() < 0x20 || c.unicode() == 0x7F);
    QString expectedEnd = whole.right(shown.size());
    for (QChar& c : expectedEnd)
      if (c.unicode() < 0x20 || c.unicode() == 0x7F) c = ' ';
    EXPECT_EQ(shown, expectedEnd);
    // Without this an empty label would pass, since the last 0 characters of a text match any
    // other text's last 0.
    if (whole.size() <= 200) {
      EXPECT_EQ(shown.size(), whole.size());
    }
  }
};

template <typename Implementation>
class DisplayContract : public ::testing::Test {
 protected:
  Implementation shown;
};

using Implementations = ::testing::Types<TextOnly, Label>;
TYPED_TEST_SUITE(DisplayContract, Implementations);

TYPED_TEST(DisplayContract, TextComesBackExactlyAsSetAndShowsItsEnd) {
  // The explicit length 3 keeps the NUL in the string, and \000 uses up its three octal digits, so
  // the 2 after it stays a character.
  const std::string texts[] = {"0",
                               "",
                               "Error",
                               "-1.5E-07",
                               std::string(100'000, '9') + "12345",
                               "12\n34\r\n56\t78",
                               std::string("1\0002", 3),
                               "\xF0\x9F\x8C\xBF" + std::string(300, '1')};
  for (const std::string& text : texts) {
    this->shown.display.setText(text);
    EXPECT_EQ(this->shown.display.text(), text);
    this->shown.expectShownPart(text);
  }
}

}  // namespace
}  // namespace tallyfern
