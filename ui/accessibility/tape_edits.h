#pragma once

#include <QAccessibleEditableTextInterface>

namespace tallyfern {

class TapeText;
class TapeView;

// An assistive tool's edits of the tape, as typing would make them: refused
// while the tape is read-only, and cut to the tape's bounds before they go
// in, so a text of megabytes is never laid out.
class TapeEdits final : public QAccessibleEditableTextInterface {
 public:
  TapeEdits(TapeView* tape, const TapeText& text) : tape_(tape), text_(text) {}

  void deleteText(int startOffset, int endOffset) override;
  void insertText(int offset, const QString& text) override;
  void replaceText(int startOffset, int endOffset, const QString& text) override;

  // The whole text replaced, as the accessible value is set.
  void setWholeText(const QString& text);

 private:
  TapeView* tape_;
  const TapeText& text_;
};

}  // namespace tallyfern
