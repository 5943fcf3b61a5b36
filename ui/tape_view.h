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

  explicit TapeView(QWidget* parent = nullptr);

  void MyPrint(std::string_view txt) override;
};

}  // namespace tallyfern
