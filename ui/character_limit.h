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
class CharacterLimit final : public QValidator {
  Q_OBJECT

 public:
  // Limits the box, which takes ownership of the limit.
  CharacterLimit(int maximum, QLineEdit* box);

  State validate(QString& text, int& cursor) const override;

  static int characterCount(const QString& text);

 private:
  int maximum_;
  QString accepted_;  // the box's text before the edit being validated
};

}  // namespace tallyfern
