#pragma once

#include <QAccessibleTextInterface>
#include <QPlainTextEdit>

namespace tallyfern {

// The tape as a screen reader reads it: each line with its own place on
// screen, so a review reads it line by line, and each rule drawn under a sum
// (a line of macrons alone) given as blanks of the same length, so it is left
// unsaid rather than spelt out while every offset still meets its character.
// A macron anywhere else is the user's own and is read as written.
class TapeText final : public QAccessibleTextInterface {
 public:
  explicit TapeText(QPlainTextEdit* tape) : tape_(tape) {}

  QString text(int startOffset, int endOffset) const override;
  int characterCount() const override;
  int cursorPosition() const override;
  void setCursorPosition(int position) override;

  int selectionCount() const override;
  void selection(int index, int* startOffset, int* endOffset) const override;
  void addSelection(int startOffset, int endOffset) override;
  void removeSelection(int index) override;
  void setSelection(int index, int startOffset, int endOffset) override;

  QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                       int* endOffset) const override;
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                           int* endOffset) const override;
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                          int* endOffset) const override;

  QRect characterRect(int offset) const override;
  int offsetAtPoint(const QPoint& point) const override;
  void scrollToSubstring(int startIndex, int endIndex) override;
  QString attributes(int offset, int* startOffset, int* endOffset) const override;

  // A caret at `offset`, held within the tape's text.
  QTextCursor cursorAt(int offset) const;
  int clamped(int offset) const;

 private:
  QTextBlock blockAt(int offset) const;
  QString line(const QTextBlock& block, int* startOffset, int* endOffset) const;

  QPlainTextEdit* tape_;
};

}  // namespace tallyfern
