#pragma once

#include <QPlainTextEdit>

#include "tape/tape.h"

namespace tallyfern {

// The paper tape: a right-aligned text box the program appends lines to
// and the user may also edit. It keeps the most recent kMaximumLines lines.
class TapeView final : public QPlainTextEdit, public Tape {
  Q_OBJECT

 public:
  static constexpr int kMaximumLines = 200'000;

  // The box lays out, shapes and paints a line whole whenever it changes or
  // shows, so a line of megabytes would stall every command while it is on
  // screen. A paste or a drop that would leave a line longer than this keeps
  // its last kLongestPastedLine characters: the tape is right-aligned, so
  // those are the ones it shows, and this is far more than anyone scrolls
  // through in a box a few centimetres wide.
  static constexpr qsizetype kLongestPastedLine = 10'000;

  explicit TapeView(QWidget* parent = nullptr);

  void MyPrint(std::string_view txt) override;

 protected:
  void insertFromMimeData(const QMimeData* source) override;
};

}  // namespace tallyfern
