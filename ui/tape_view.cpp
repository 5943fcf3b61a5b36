#include "ui/tape_view.h"

#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextOption>

#include "ui/tape_accessible.h"

namespace tallyfern {
namespace {

// The last `longest` characters of line, without half a surrogate pair.
QStringView lineEnd(QStringView line, qsizetype longest) {
  if (line.size() <= longest) return line;
  QStringView end = line.last(longest);
  if (end.front().isLowSurrogate()) end = end.sliced(1);
  return end;
}

// The characters that end a line when a text is inserted into the box.
bool isLineBreak(QChar c) {
  return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::ParagraphSeparator ||
         c == QChar::LineSeparator;
}

// The text with each of its lines cut down to its last `longest` characters.
QString withLongLinesCut(const QString& text, qsizetype longest) {
  QString cut;
  qsizetype lineStart = 0;
  for (qsizetype i = 0; i <= text.size(); ++i) {
    if (i < text.size() && !isLineBreak(text[i])) continue;
    cut += lineEnd(QStringView(text).sliced(lineStart, i - lineStart), longest);
    if (i < text.size()) cut += text[i];
    lineStart = i + 1;
  }
  return cut;
}

// Cuts a block's text down to its last `longest` characters.
void keepLineEnd(const QTextBlock& block, qsizetype longest) {
  if (!block.isValid()) return;
  const int length = block.length() - 1;  // without the block's line break
  if (length <= longest) return;
  const QString text = block.text();
  const QStringView end = lineEnd(text, longest);
  QTextCursor cut(block);
  cut.setPosition(block.position() + length - static_cast<int>(end.size()),
                  QTextCursor::KeepAnchor);
  cut.removeSelectedText();
}

}  // namespace

TapeView::TapeView(QWidget* parent) : QPlainTextEdit(parent) {
  installTapeAccessibility();
  setLineWrapMode(QPlainTextEdit::NoWrap);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setMaximumBlockCount(kMaximumLines);
  QTextOption option = document()->defaultTextOption();
  option.setAlignment(Qt::AlignRight);
  document()->setDefaultTextOption(option);
  setAccessibleName(tr("Paper Tape"));
}

// The cursor is placed straight at the end, in one edit block: moving it
// there from the start would read the whole first line, and placing it
// outside an edit block would lay out the line it lands on.
void TapeView::MyPrint(std::string_view txt) {
  QTextCursor cursor(document()->lastBlock());
  cursor.beginEditBlock();
  cursor.setPosition(document()->characterCount() - 1);
  cursor.insertText(QString::fromUtf8(txt.data(), static_cast<qsizetype>(txt.size())) +
                    QLatin1Char('\n'));
  // The caret goes just before the final line break, so the new line shows.
  cursor.setPosition(cursor.position() - 1);
  cursor.endEditBlock();
  setTextCursor(cursor);
  ensureCursorVisible();
}

void TapeView::insertFromMimeData(const QMimeData* source) {
  if (!source || !source->hasText() || isReadOnly()) return;
  QMimeData cut;
  cut.setText(withLongLinesCut(source->text(), kLongestPastedLine));

  // The first and the last pasted line join the text around the selection.
  QTextCursor edit = textCursor();
  const int firstLine = document()->findBlock(edit.selectionStart()).blockNumber();
  edit.beginEditBlock();
  QPlainTextEdit::insertFromMimeData(&cut);
  keepLineEnd(textCursor().block(), kLongestPastedLine);
  keepLineEnd(document()->findBlockByNumber(firstLine), kLongestPastedLine);
  edit.endEditBlock();
  ensureCursorVisible();
}

}  // namespace tallyfern
