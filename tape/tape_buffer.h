#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "tape/tape.h"

namespace tallyfern {

// A tape held in memory: the text with its CR LF line breaks and the caret.
class TapeBuffer final : public Tape {
 public:
  void MyPrint(std::string_view txt) override;

  const std::string& text() const { return text_; }
  std::size_t caret() const { return caret_; }

  // Stands for the user's own typing into the tape.
  void type(std::string_view typed);

  // The text split at its line breaks; the empty text after the last break
  // is not a line.
  std::vector<std::string> lines() const;

 private:
  std::string text_;
  std::size_t caret_ = 0;
};

}  // namespace tallyfern
