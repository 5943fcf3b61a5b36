#include "ui/widgets/tape_view.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextOption>
#include <memory>

#include "core/text.h"
#include "ui/text/qt_text.h"
#include "ui/text/tape_bounds.h"

namespace tallyfern {
namespace {

// The characters that end a line when a text is inserted into the box.
bool isLineBreak(QChar c) {
  return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::ParagraphSeparator ||
         c == QChar::LineSeparator;
}

// The text with each of its lines cut down to its last `longest` characters.
QString withLongLinesCut(QStringView text, qsizetype longest) {
  QString cut;
  qsizetype lineStart = 0;
  for (qsizetype i = 0; i <= text.size(); ++i) {
    if (i < text.size() && !isLineBreak(text[i])) continue;
    cut += qtStringOf(text::lastUnits(utf16Of(text.sliced(lineStart, i - lineStart)),
                                      static_cast<std::size_t>(longest)));
    if (i < text.size()) cut += text[i];
    lineStart = i + 1;
  }
  return cut;
}

}  // namespace

TapeView::TapeView(QWidget* parent) : QPlainTextEdit(parent) {
  setLineWrapMode(QPlainTextEdit::NoWrap);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setMaximumBlockCount(kMaximumLines);
  QTextOption option = document()->defaultTextOption();
  option.setAlignment(Qt::AlignRight);
  document()->setDefaultTextOption(option);
  setAccessibleName(tr("Paper Tape"));
  new TapeBounds(kLongestLine, kMostCharacters, document());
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

void TapeView::replaceText(std::string_view tapeText) {
  QString text = QString::fromUtf8(tapeText.data(), static_cast<qsizetype>(tapeText.size()));
  // The box would take these two noncharacters for the start and the end of
  // a frame, and break the line there.
  for (const char16_t frameMark : {u'\uFDD0', u'\uFDD1'})
    text.replace(QChar(frameMark), QChar::ReplacementCharacter);
  QTextCursor cursor(document());
  cursor.beginEditBlock();
  cursor.select(QTextCursor::Document);
  cursor.insertText(text);
  // As after a line written: the caret just before the final line break.
  if (!document()->isEmpty()) cursor.setPosition(cursor.position() - 1);
  cursor.endEditBlock();
  setTextCursor(cursor);
  ensureCursorVisible();
}

QString TapeView::withinBounds(QStringView text) {
  const QStringView end =
      qtStringOf(text::lastUnits(utf16Of(text), static_cast<std::size_t>(kMostCharacters)));
  return withLongLinesCut(end, kLongestLine);
}

void TapeView::insertFromMimeData(const QMimeData* source) {
  if (!source || !source->hasText() || isReadOnly()) return;
  QMimeData cut;
  cut.setText(withinBounds(source->text()));
  QPlainTextEdit::insertFromMimeData(&cut);
  ensureCursorVisible();
}

std::string TapeView::tapeText() const {
  std::string text;
  for (QTextBlock block = document()->firstBlock(); block.isValid(); block = block.next()) {
    if (block != document()->firstBlock()) text += "\r\n";
    QString line = block.text();
    line.replace(QChar::LineSeparator, QLatin1String("\r\n"));
    text += line.toStdString();
  }
  return text;
}

void TapeView::contextMenuEvent(QContextMenuEvent* event) {
  const std::unique_ptr<QMenu> menu(createStandardContextMenu(event->pos()));
  menu->addSeparator();
  menu->addActions(contextActions_);
  menu->exec(event->globalPos());
}

}  // namespace tallyfern
