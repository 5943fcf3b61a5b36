/*
 * Answers questions about the tape in document offsets: ranges of text, caret and selection,
 * lines, and places on screen. Offsets are clamped to the text before they become a cursor or a
 * block. Line queries find a block and read its range through text(), so a separator rule comes
 * out as blanks there too; other boundaries are left to Qt's default implementation.
 */
#include "ui/accessibility/tape_text.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

#include "tape/tape.h"

namespace tallyfern {
namespace {

bool isRule(const QString& line) {
  // Made once: a review of the whole tape asks this of every line.
  static const QString rule =
      QString::fromUtf8(kSeparatorLine.data(), static_cast<qsizetype>(kSeparatorLine.size()));
  return line == rule;
}

}  // namespace

// Block by block, so that a rule is known whole even where the range takes
// in only part of it.
QString TapeText::text(int startOffset, int endOffset) const {
  const int start = clamped(startOffset);
  const int end = clamped(endOffset);
  QString spoken;
  for (QTextBlock block = blockAt(start); block.isValid() && block.position() < end;
       block = block.next()) {
    const QString line = block.text();
    const QString said = isRule(line) ? QString(line.size(), QLatin1Char(' ')) : line;
    // The range is cut to this block. For "12\n34" and offsets 1 to 4, the block at 0 gives "2"
    // and a break, and the block at 3 gives "3", making "2\n3".
    const int from = std::max(start - block.position(), 0);
    const int to = std::min(end - block.position(), static_cast<int>(said.size()));
    if (from < to) spoken += said.sliced(from, to - from);
    // The break has the offset just after the line's text, so it is added only when the range
    // reaches past that offset. The last block has no break to give.
    if (end > block.position() + said.size() && block.next().isValid()) {
      spoken += QLatin1Char('\n');
    }
  }
  return spoken;
}

// QTextDocument also counts a final paragraph separator that is not part of the text; without it
// an empty tape has 0 characters.
int TapeText::characterCount() const { return tape_->document()->characterCount() - 1; }

int TapeText::cursorPosition() const { return tape_->textCursor().position(); }

void TapeText::setCursorPosition(int position) { tape_->setTextCursor(cursorAt(position)); }

int TapeText::selectionCount() const { return tape_->textCursor().hasSelection() ? 1 : 0; }

void TapeText::selection(int index, int* startOffset, int* endOffset) const {
  const QTextCursor cursor = tape_->textCursor();
  *startOffset = *endOffset = 0;
  if (index != 0 || !cursor.hasSelection()) return;
  *startOffset = cursor.selectionStart();
  *endOffset = cursor.selectionEnd();
}

// The tape has a single selection, so adding one replaces whatever was selected.
void TapeText::addSelection(int startOffset, int endOffset) {
  setSelection(0, startOffset, endOffset);
}

void TapeText::removeSelection(int /*index*/) {
  QTextCursor cursor = tape_->textCursor();
  cursor.clearSelection();
  tape_->setTextCursor(cursor);
}

void TapeText::setSelection(int /*index*/, int startOffset, int endOffset) {
  QTextCursor cursor = cursorAt(startOffset);
  // The anchor stays at startOffset and the caret goes to endOffset, so an end before the start
  // selects backwards.
  cursor.setPosition(clamped(endOffset), QTextCursor::KeepAnchor);
  tape_->setTextCursor(cursor);
}

// A line is one block of the document, without its line break: a range
// that took the break in would reach down to the next line on screen.
QString TapeText::textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                               int* endOffset) const {
  if (boundary != QAccessible::LineBoundary) {
    return QAccessibleTextInterface::textAtOffset(offset, boundary, startOffset, endOffset);
  }
  return line(blockAt(offset), startOffset, endOffset);
}

QString TapeText::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary,
                                   int* startOffset, int* endOffset) const {
  if (boundary != QAccessible::LineBoundary) {
    return QAccessibleTextInterface::textBeforeOffset(offset, boundary, startOffset, endOffset);
  }
  // On the first line previous() gives an invalid block, which line() answers with an empty string
  // and offsets of -1.
  return line(blockAt(offset).previous(), startOffset, endOffset);
}

QString TapeText::textAfterOffset(int offset, QAccessible::TextBoundaryType boundary,
                                  int* startOffset, int* endOffset) const {
  if (boundary != QAccessible::LineBoundary) {
    return QAccessibleTextInterface::textAfterOffset(offset, boundary, startOffset, endOffset);
  }
  return line(blockAt(offset).next(), startOffset, endOffset);
}

// On screen: the box lays each line out at its own height.
QRect TapeText::characterRect(int offset) const {
  const QTextCursor at = cursorAt(offset);
  QRect rect = tape_->cursorRect(at);
  const QTextBlock block = at.block();
  const int inBlock = at.position() - block.position();
  // The block's length counts its line break, so this is true for each character of the line but
  // not for its end, where the caret's own rectangle is kept.
  if (inBlock < block.length() - 1) {
    const QRect next = tape_->cursorRect(cursorAt(offset + 1));
    // The character reaches to just before the next one. If the next one is wrapped onto another
    // row, its left edge lies further left, and max() keeps the width from going negative.
    rect.setRight(std::max(rect.left(), next.left() - 1));
  }
  return QRect(tape_->viewport()->mapToGlobal(rect.topLeft()), rect.size());
}

int TapeText::offsetAtPoint(const QPoint& point) const {
  const QPoint inViewport = tape_->viewport()->mapFromGlobal(point);
  // cursorForPosition would give the nearest position for a point outside, so such a point is told
  // apart here with -1.
  if (!tape_->viewport()->rect().contains(inViewport)) return -1;
  return tape_->cursorForPosition(inViewport).position();
}

void TapeText::scrollToSubstring(int startIndex, int /*endIndex*/) {
  // The view scrolls to its own caret, so the caret really moves to startIndex and any selection
  // is dropped.
  tape_->setTextCursor(cursorAt(startIndex));
  tape_->ensureCursorVisible();
}

QString TapeText::attributes(int offset, int* startOffset, int* endOffset) const {
  *startOffset = *endOffset = clamped(offset);
  return QString();
}

QTextCursor TapeText::cursorAt(int offset) const {
  QTextCursor cursor(tape_->document());
  cursor.setPosition(clamped(offset));
  return cursor;
}

// The upper bound is characterCount() itself, the place after the last character, where a caret
// may stand.
int TapeText::clamped(int offset) const { return std::clamp(offset, 0, characterCount()); }

QTextBlock TapeText::blockAt(int offset) const {
  return tape_->document()->findBlock(clamped(offset));
}

// No line before the first or after the last: an empty range.
QString TapeText::line(const QTextBlock& block, int* startOffset, int* endOffset) const {
  if (!block.isValid()) {
    *startOffset = *endOffset = -1;
    return QString();
  }
  *startOffset = block.position();
  *endOffset = std::min(block.position() + block.length() - 1, characterCount());
  return text(*startOffset, *endOffset);
}

}  // namespace tallyfern
