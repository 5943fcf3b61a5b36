/*
 * Measures text in grapheme clusters and trims an edit that is too long to the clusters that fit.
 * The box's textChanged signal keeps accepted_ current, and validate compares the proposed text
 * with it to find the inserted stretch; when none of that fits, the edit is refused.
 */
#include "ui/character_limit.h"

#include <QLineEdit>
#include <QTextBoundaryFinder>

namespace tallyfern {

CharacterLimit::CharacterLimit(int maximum, QLineEdit* box)
    : QValidator(box), maximum_(maximum), accepted_(box->text()) {
  connect(box, &QLineEdit::textChanged, this, [this](const QString& text) { accepted_ = text; });
  box->setValidator(this);
}

int CharacterLimit::characterCount(const QString& text) {
  QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, text);
  int count = 0;
  while (boundaries.toNextBoundary() != -1) ++count;
  return count;
}

// An edit replaces a stretch of the text before it with what was typed or
// pasted, and leaves the cursor just after that.
QValidator::State CharacterLimit::validate(QString& text, int& cursor) const {
  if (characterCount(text) <= maximum_) return Acceptable;

  // With a maximum of 5, "xyz" pasted into "abcd" after "ab" proposes "abxyzcd" with the cursor at
  // 5: after is "cd", start is 2, and "x" alone is kept, giving "abxcd" with the cursor at 3.
  const QString after = text.mid(cursor);
  if (!accepted_.endsWith(after)) return Invalid;
  const QString before = accepted_.left(accepted_.size() - after.size());
  qsizetype start = 0;
  while (start < cursor && start < before.size() && text[start] == before[start]) ++start;
  QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, text);
  boundaries.setPosition(start);
  // The common prefix is measured in UTF-16 units and can end inside a cluster, so start steps
  // back to that cluster's beginning.
  if (!boundaries.isAtBoundary()) start = boundaries.toPreviousBoundary();

  const QString head = text.left(start);
  const QString inserted = text.mid(start, cursor - start);
  QTextBoundaryFinder pieces(QTextBoundaryFinder::Grapheme, inserted);
  qsizetype kept = 0;
  for (qsizetype end = pieces.toNextBoundary(); end != -1; end = pieces.toNextBoundary()) {
    if (characterCount(head + inserted.left(end) + after) > maximum_) break;
    kept = end;
  }
  const QString fitted = head + inserted.left(kept) + after;
  if (fitted == accepted_ || characterCount(fitted) > maximum_) return Invalid;
  text = fitted;
  cursor = static_cast<int>(start + kept);
  return Acceptable;
}

}  // namespace tallyfern
