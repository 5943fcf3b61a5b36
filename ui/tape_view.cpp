#include "ui/tape_view.h"

#include <QTextCursor>
#include <QTextOption>

namespace tallyfern {

TapeView::TapeView(QWidget* parent) : QPlainTextEdit(parent) {
  setLineWrapMode(QPlainTextEdit::NoWrap);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setMaximumBlockCount(kMaximumLines);
  QTextOption option = document()->defaultTextOption();
  option.setAlignment(Qt::AlignRight);
  document()->setDefaultTextOption(option);
  setAccessibleName(tr("Paper Tape"));
}

void TapeView::MyPrint(std::string_view txt) {
  QTextCursor cursor(document());
  cursor.movePosition(QTextCursor::End);
  cursor.insertText(QString::fromUtf8(txt.data(), static_cast<qsizetype>(txt.size())) +
                    QLatin1Char('\n'));
  // The caret goes just before the final line break, so the new line shows.
  cursor.movePosition(QTextCursor::PreviousCharacter);
  setTextCursor(cursor);
  ensureCursorVisible();
}

}  // namespace tallyfern
