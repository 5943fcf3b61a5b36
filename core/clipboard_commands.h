#pragma once

#include "core/calculator.h"
#include "core/clipboard.h"
#include "core/display.h"
#include "core/focus.h"

namespace tallyfern {

// Copy and Paste of the display.
class ClipboardCommands {
 public:
  ClipboardCommands(Calculator& calculator, Display& display, Clipboard& clipboard, Focus& focus);

  // The display text, exactly as shown, goes on the clipboard.
  void copyDisplay();
  // The clipboard text becomes the display text, unchecked, and the operand
  // being entered becomes its leading-number value.
  void pasteDisplay();

 private:
  Calculator& calculator_;
  Display& display_;
  Clipboard& clipboard_;
  Focus& focus_;
};

}  // namespace tallyfern
