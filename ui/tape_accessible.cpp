/*
 * Lets assistive tools read, navigate and edit the paper tape through Qt's accessibility
 * interfaces. Qt asks the installed factory for an interface, and a TapeView gets a
 * TapeAccessible, which works directly on the widget's document and cursor and keeps no text of
 * its own. Offsets are document positions, limited to the text before use, and content handed out
 * passes through spoken(), which never changes its length. Install the factory before Qt first
 * looks up the tape's interface, because Qt caches the interface it finds.
 */
#include "ui/tape_accessible.h"

#include <QAccessibleWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "ui/tape_view.h"

namespace tallyfern {
namespace {

constexpr QChar kMacron(0x00AF);

class TapeAccessible final : public QAccessibleWidget,
                             public QAccessibleTextInterface,
                             public QAccessibleEditableTextInterface {
 public:
  explicit TapeAccessible(TapeView* tape) : QAccessibleWidget(tape, QAccessible::EditableText) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    // The caller gets a bare pointer and treats it as the requested type. Each base has its own
    // address within the object, so the cast to that exact base is essential.
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
      return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = !tape()->isReadOnly();
    state.multiLine = true;
    return state;
  }

  QString text(QAccessible::Text t) const override {
    // The value stays empty, so the tape's content is read in ranges through the text interface
    // instead.
    if (t == QAccessible::Value) return QString();
    return QAccessibleWidget::text(t);
  }

  // An assistive tool's edits: as typing, within the tape's bounds, cut
  // before they go in so a text of megabytes is never laid out.
  void setText(QAccessible::Text t, const QString& text) override {
    if (t != QAccessible::Value) {
      QAccessibleWidget::setText(t, text);
      return;
    }
    if (!tape()->isReadOnly()) tape()->setPlainText(TapeView::withinBounds(text));
  }

  void deleteText(int startOffset, int endOffset) override {
    replaceText(startOffset, endOffset, QString());
  }

  void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }

  void replaceText(int startOffset, int endOffset, const QString& text) override {
    // Edits through a QTextCursor bypass the widget's read-only flag, so it must be checked here.
    // deleteText and insertText rely on this check too.
    if (tape()->isReadOnly()) return;
    QTextCursor range = cursorAt(startOffset);
    range.setPosition(clamped(endOffset), QTextCursor::KeepAnchor);
    // Inserting replaces the range selected above. An empty text therefore deletes it, and an
    // empty range makes this a plain insertion.
    range.insertText(TapeView::withinBounds(text));
  }

  // -- QAccessibleTextInterface ------------------------------------------

  QString text(int startOffset, int endOffset) const override {
    QTextCursor range = cursorAt(startOffset);
    range.setPosition(clamped(endOffset), QTextCursor::KeepAnchor);
    return spoken(range.selectedText());
  }

  // Qt counts the separator that ends the last block, so an empty document has a count of 1 and
  // gives 0 here.
  int characterCount() const override { return tape()->document()->characterCount() - 1; }

  int cursorPosition() const override { return tape()->textCursor().position(); }

  void setCursorPosition(int position) override { tape()->setTextCursor(cursorAt(position)); }

  int selectionCount() const override { return tape()->textCursor().hasSelection() ? 1 : 0; }

  void selection(int index, int* startOffset, int* endOffset) const override {
    const QTextCursor cursor = tape()->textCursor();
    *startOffset = *endOffset = 0;
    if (index != 0 || !cursor.hasSelection()) return;
    *startOffset = cursor.selectionStart();
    *endOffset = cursor.selectionEnd();
  }

  void addSelection(int startOffset, int endOffset) override {
    // The tape has a single selection, so adding one replaces the current one.
    setSelection(0, startOffset, endOffset);
  }

  void removeSelection(int /*index*/) override {
    QTextCursor cursor = tape()->textCursor();
    cursor.clearSelection();
    tape()->setTextCursor(cursor);
  }

  void setSelection(int /*index*/, int startOffset, int endOffset) override {
    QTextCursor cursor = cursorAt(startOffset);
    cursor.setPosition(clamped(endOffset), QTextCursor::KeepAnchor);
    tape()->setTextCursor(cursor);
  }

  // A line is one block of the document, without its line break: a range
  // that took the break in would reach down to the next line on screen.
  QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                       int* endOffset) const override {
    if (boundary != QAccessible::LineBoundary) {
      return QAccessibleTextInterface::textAtOffset(offset, boundary, startOffset, endOffset);
    }
    return line(blockAt(offset), startOffset, endOffset);
  }

  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                           int* endOffset) const override {
    if (boundary != QAccessible::LineBoundary) {
      return QAccessibleTextInterface::textBeforeOffset(offset, boundary, startOffset, endOffset);
    }
    return line(blockAt(offset).previous(), startOffset, endOffset);
  }

  QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                          int* endOffset) const override {
    if (boundary != QAccessible::LineBoundary) {
      return QAccessibleTextInterface::textAfterOffset(offset, boundary, startOffset, endOffset);
    }
    return line(blockAt(offset).next(), startOffset, endOffset);
  }

  // On screen: the box lays each line out at its own height.
  QRect characterRect(int offset) const override {
    const QTextCursor at = cursorAt(offset);
    QRect rect = tape()->cursorRect(at);
    const QTextBlock block = at.block();
    // For a line "12" the positions 0 and 1 are characters and 2 is the line break. The break
    // keeps the bare caret rectangle.
    const int inBlock = at.position() - block.position();
    if (inBlock < block.length() - 1) {
      const QRect next = tape()->cursorRect(cursorAt(offset + 1));
      // The character reaches to just before the next caret: carets at 10 and 18 give a right edge
      // of 17, so a width of 8. The maximum covers a next caret that lies further left, as after a
      // wrap.
      rect.setRight(std::max(rect.left(), next.left() - 1));
    }
    return QRect(tape()->viewport()->mapToGlobal(rect.topLeft()), rect.size());
  }

  int offsetAtPoint(const QPoint& point) const override {
    const QPoint inViewport = tape()->viewport()->mapFromGlobal(point);
    // cursorForPosition picks the nearest position even for a point outside, so such points are
    // turned away first.
    if (!tape()->viewport()->rect().contains(inViewport)) return -1;
    return tape()->cursorForPosition(inViewport).position();
  }

  void scrollToSubstring(int startIndex, int /*endIndex*/) override {
    // This also moves the user's caret and drops any selection.
    tape()->setTextCursor(cursorAt(startIndex));
    tape()->ensureCursorVisible();
  }

  QString attributes(int offset, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = clamped(offset);
    return QString();
  }

 private:
  TapeView* tape() const { return static_cast<TapeView*>(widget()); }

  int clamped(int offset) const { return std::clamp(offset, 0, characterCount()); }

  QTextBlock blockAt(int offset) const { return tape()->document()->findBlock(clamped(offset)); }

  // No line before the first or after the last: an empty range.
  QString line(const QTextBlock& block, int* startOffset, int* endOffset) const {
    if (!block.isValid()) {
      *startOffset = *endOffset = -1;
      return QString();
    }
    *startOffset = block.position();
    *endOffset = std::min(block.position() + block.length() - 1, characterCount());
    return text(*startOffset, *endOffset);
  }

  QTextCursor cursorAt(int offset) const {
    QTextCursor cursor(tape()->document());
    // Qt ignores a position outside the document and leaves the cursor where it was, so the offset
    // is limited first.
    cursor.setPosition(clamped(offset));
    return cursor;
  }

  // Line breaks as a screen reader expects them, and the rule as blanks, of
  // the same length, so every offset still meets its character.
  static QString spoken(QString text) {
    // QTextCursor::selectedText marks the boundary between blocks with a paragraph separator, not
    // a newline.
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(kMacron, QLatin1Char(' '));
    return text;
  }
};

QAccessibleInterface* tapeInterface(const QString& /*className*/, QObject* object) {
  if (auto* tape = qobject_cast<TapeView*>(object)) return new TapeAccessible(tape);
  // Null tells Qt that this factory doesn't handle the object, so it goes on to others.
  return nullptr;
}

}  // namespace

void installTapeAccessibility() {
  // The static's initialiser runs once, however often the function is called. The comma supplies a
  // value, as installFactory returns none.
  static const bool installed = (QAccessible::installFactory(tapeInterface), true);
  Q_UNUSED(installed);
}

}  // namespace tallyfern
