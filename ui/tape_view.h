#pragma once

#include <QPlainTextEdit>

#include "tape/tape.h"

namespace tallyfern {

// The paper tape: a right-aligned text box the program appends lines to
// and the user may also edit. It keeps the most recent kMaximumLines lines,
// and at most kMostCharacters characters.
class TapeView final : public QPlainTextEdit, public Tape {
  Q_OBJECT

 public:
  static constexpr int kMaximumLines = 200'000;

  // The box lays out, shapes and paints a line whole whenever it changes or
  // shows, so a line of megabytes would stall every command while it is on
  // screen. No line, however it was written, is longer than this: a longer
  // one keeps its last kLongestLine characters (UTF-16 units). The tape is
  // right-aligned, so those are the ones it shows, and this is far more than
  // anyone scrolls through in a box a few centimetres wide.
  static constexpr qsizetype kLongestLine = 10'000;

  // The most the tape holds (UTF-16 units, line breaks included); beyond it
  // the oldest lines are dropped. Held to this, a paste into a full tape or
  // an append to it answers within a few tens of milliseconds (see
  // bench/qt_bench_tape_bounds.cpp); it is a hundred thousand lines of
  // calculations.
  static constexpr qsizetype kMostCharacters = 1'000'000;

  explicit TapeView(QWidget* parent = nullptr);

  void MyPrint(std::string_view txt) override;

 protected:
  void insertFromMimeData(const QMimeData* source) override;
};

}  // namespace tallyfern
