/*
 * Keeps display text, clipboard text and a focus count in plain members, so that tests can read
 * back what commands did without a real window.
 */
#pragma once

#include <string>

#include "core/clipboard.h"
#include "core/display.h"
#include "core/focus.h"

namespace tallyfern::testing {

class TextDisplay final : public Display {
 public:
  std::string text() const override { return text_; }
  void setText(const std::string& text) override { text_ = text; }

 private:
  std::string text_ = "0";
};

// Counts how often the focus was sent to the focus sink.
class FocusRecorder final : public Focus {
 public:
  void toFocusSink() override { ++sinkCount; }
  void reset() { sinkCount = 0; }
  // Adds up across commands until reset, so checking a single command needs a fresh or reset
  // recorder.
  int sinkCount = 0;
};

class TextClipboard final : public Clipboard {
 public:
  std::string text() const override { return text_; }
  void setText(const std::string& text) override { text_ = text; }

 private:
  std::string text_;
};

}  // namespace tallyfern::testing
