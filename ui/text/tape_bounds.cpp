#include "ui/text/tape_bounds.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "core/text.h"
#include "ui/text/qt_text.h"

namespace tallyfern {

TapeBounds::TapeBounds(qsizetype longestLine, qsizetype mostCharacters, QTextDocument* document)
    : QObject(document),
      longestLine_(longestLine),
      mostCharacters_(mostCharacters),
      document_(document) {
  connect(document, &QTextDocument::contentsChange, this,
          [this](int position, int, int added) { holdChange(position, added); });
}

// The cuts change the document while it reports the change; Qt merges them
// into the change its views then lay out.
void TapeBounds::holdChange(int position, int added) {
  if (cutting_) return;
  cutting_ = true;
  QTextCursor cut(document_);
  cut.beginEditBlock();
  cutLongLines(position, position + added);
  dropOldestLines();
  cut.endEditBlock();
  cutting_ = false;
}

// Only the lines the change touched can have grown.
void TapeBounds::cutLongLines(int from, int to) {
  const QTextBlock last = document_->findBlock(to);
  for (QTextBlock block = document_->findBlock(from); block.isValid(); block = block.next()) {
    const int length = block.length() - 1;  // without the line break
    if (length > longestLine_) {
      const QString line = block.text();
      const auto end = text::lastUnits(utf16Of(line), static_cast<std::size_t>(longestLine_));
      QTextCursor cut(block);
      cut.setPosition(block.position() + length - static_cast<int>(end.size()),
                      QTextCursor::KeepAnchor);
      cut.removeSelectedText();
    }
    if (block == last) break;
  }
}

void TapeBounds::dropOldestLines() {
  const int excess = document_->characterCount() - 1 - static_cast<int>(mostCharacters_);
  if (excess <= 0) return;
  QTextBlock lastDropped = document_->findBlock(excess - 1);
  QTextCursor drop(document_);
  if (lastDropped.next().isValid()) {
    drop.setPosition(lastDropped.next().position(), QTextCursor::KeepAnchor);
  } else {
    drop.setPosition(excess, QTextCursor::KeepAnchor);  // one line holds it all
  }
  drop.removeSelectedText();
}

}  // namespace tallyfern
