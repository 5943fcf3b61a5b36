#pragma once

#include <QString>
#include <QValidator>

class QLineEdit;

namespace tallyfern {

// Holds a line edit to a number of characters as the user sees them
// (grapheme clusters): an emoji, a flag or a letter with its accents is one
// character and is never cut apart. QLineEdit's own maximum length counts
// UTF-16 units instead. Typing into a full box is refused; of a paste, the
// whole characters that fit are kept, as a maximum length keeps them.
//
// Every change of the box's text passes through validate(): typing, paste,
// drop and undo, and setText(), which assistive tools' text entry uses. A
// change that cannot be undone (setText() forgets the undo history) is never
// refused, since the box would keep it: it is cut to fit instead.
class CharacterLimit final : public QValidator {
  Q_OBJECT

 public:
  // The longest character a box takes, in UTF-16 units. Real characters
  // need at most a few dozen (the longest emoji sequences, a letter with a
  // few accents); a longer one, such as a letter under thousands of
  // combining accents, keeps its first code points up to this length, as
  // shaping it whole would take the box most of a second at every event.
  static constexpr qsizetype kLongestCharacter = 32;

  // Limits the box, which takes ownership of the limit.
  CharacterLimit(int maximum, QLineEdit* box);

  State validate(QString& text, int& cursor) const override;

  static int characterCount(const QString& text);
  int maximum() const { return maximum_; }

 private:
  bool fits(const QString& text) const;

  int maximum_;
  QLineEdit* box_;
  QString accepted_;  // the box's text before the edit being validated
};

}  // namespace tallyfern
