#include "ui/text/character_limit.h"

#include <QLineEdit>
#include <QTextBoundaryFinder>
#include <algorithm>

#include "core/text.h"
#include "ui/text/qt_text.h"

namespace tallyfern {
namespace {

struct Characters {
  int count = 0;
  qsizetype longest = 0;  // in UTF-16 units
};

Characters charactersOf(const QString& text) {
  QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, text);
  Characters characters;
  qsizetype start = 0;
  for (qsizetype end = boundaries.toNextBoundary(); end != -1; end = boundaries.toNextBoundary()) {
    ++characters.count;
    characters.longest = std::max(characters.longest, end - start);
    start = end;
  }
  return characters;
}

qsizetype commonPrefixLength(QStringView a, QStringView b, qsizetype most) {
  qsizetype length = 0;
  while (length < most && a[length] == b[length]) ++length;
  return length;
}

qsizetype commonSuffixLength(QStringView a, QStringView b) {
  qsizetype length = 0;
  const qsizetype most = std::min(a.size(), b.size());
  while (length < most && a[a.size() - 1 - length] == b[b.size() - 1 - length]) ++length;
  return length;
}

// The character, cut to the longest a box takes.
QString boundedCharacter(QStringView character) {
  return qtStringOf(text::firstUnits(utf16Of(character),
                                     static_cast<std::size_t>(CharacterLimit::kLongestCharacter)))
      .toString();
}

}  // namespace

CharacterLimit::CharacterLimit(int maximum, QLineEdit* box)
    : QValidator(box), maximum_(maximum), box_(box), accepted_(box->text()) {
  connect(box, &QLineEdit::textChanged, this, [this](const QString& text) { accepted_ = text; });
  box->setValidator(this);
}

int CharacterLimit::characterCount(const QString& text) { return charactersOf(text).count; }

bool CharacterLimit::fits(const QString& text) const {
  const Characters characters = charactersOf(text);
  return characters.count <= maximum_ && characters.longest <= kLongestCharacter;
}

// An edit replaces a stretch of the text before it with what was typed,
// pasted or set. Typing and pasting (the edits the box can undo) leave the
// cursor just after that stretch; setText() puts it at the end whatever
// changed, and an assistive tool asks with the cursor at the start, so then
// the text left unchanged at either end tells where the stretch lies. Of
// the stretch, the whole characters that fit are kept.
QValidator::State CharacterLimit::validate(QString& text, int& cursor) const {
  if (fits(text)) return Acceptable;

  const QStringView edited(text);
  const bool undoable = box_->isUndoAvailable();
  const bool cursorEndsEdit = undoable && cursor > 0 && cursor <= text.size() &&
                              accepted_.endsWith(edited.sliced(cursor)) &&
                              text.size() - cursor <= accepted_.size();
  const qsizetype suffix =
      cursorEndsEdit ? text.size() - cursor : commonSuffixLength(accepted_, edited);
  qsizetype prefix =
      commonPrefixLength(accepted_, edited, std::min(accepted_.size(), text.size()) - suffix);
  // An edit that starts inside a character replaces it whole.
  QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, text);
  boundaries.setPosition(prefix);
  if (!boundaries.isAtBoundary()) prefix = boundaries.toPreviousBoundary();

  const QString head = text.left(prefix);
  const QString tail = text.right(suffix);
  const QString inserted = text.mid(prefix, text.size() - prefix - suffix);
  QString kept;
  QTextBoundaryFinder pieces(QTextBoundaryFinder::Grapheme, inserted);
  qsizetype start = 0;
  for (qsizetype end = pieces.toNextBoundary(); end != -1; end = pieces.toNextBoundary()) {
    const QString piece = boundedCharacter(QStringView(inserted).sliced(start, end - start));
    if (!fits(head + kept + piece + tail)) break;
    kept += piece;
    start = end;
  }
  QString fitted = head + kept + tail;
  if (!fits(fitted)) fitted = accepted_;
  if (fitted == accepted_ && undoable) return Invalid;  // the box undoes the edit
  text = fitted;
  cursor = static_cast<int>(std::min(prefix + kept.size(), fitted.size()));
  return Acceptable;
}

}  // namespace tallyfern
