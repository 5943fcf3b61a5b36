/*
 * Turns an assistive tool's changes into edits of the tape's document, with deletion and insertion
 * both done as replacements.
 */
#include "ui/accessibility/tape_edits.h"

#include <QTextCursor>

#include "ui/accessibility/tape_text.h"
#include "ui/widgets/tape_view.h"

namespace tallyfern {

void TapeEdits::deleteText(int startOffset, int endOffset) {
  replaceText(startOffset, endOffset, QString());
}

void TapeEdits::insertText(int offset, const QString& text) { replaceText(offset, offset, text); }

void TapeEdits::replaceText(int startOffset, int endOffset, const QString& text) {
  if (tape_->isReadOnly()) return;
  // Inserting over a selection replaces it: offsets 2 to 5 with an empty text remove three
  // characters.
  QTextCursor range = text_.cursorAt(startOffset);
  range.setPosition(text_.clamped(endOffset), QTextCursor::KeepAnchor);
  range.insertText(TapeView::withinBounds(text));
}

void TapeEdits::setWholeText(const QString& text) {
  // Unlike the cursor edit above, setPlainText also clears the undo history.
  if (!tape_->isReadOnly()) tape_->setPlainText(TapeView::withinBounds(text));
}

}  // namespace tallyfern
