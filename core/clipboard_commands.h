#pragma once

#include <string>

#include "core/calculator.h"
#include "core/display.h"
#include "core/focus.h"

namespace tallyfern {

// The system clipboard, as text only. text() is empty when the clipboard
// holds no text.
class Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual std::string text() const = 0;
  virtual void setText(const std::string& text) = 0;
};

// Copy and Paste of the display.
class ClipboardCommands {
 public:
  ClipboardCommands(Calculator& calculator, Display& display, Clipboard& clipboard, Focus& focus);

  // Copy: the display text, exactly as shown, goes on the clipboard.
  void Command13_Click();
  // Paste: the clipboard text becomes the display text, unchecked, and the
  // operand being entered becomes its leading-number value.
  void Command14_Click();

 private:
  Calculator& calculator_;
  Display& display_;
  Clipboard& clipboard_;
  Focus& focus_;
};

}  // namespace tallyfern
