#pragma once

#include <cstddef>

#include "core/calculator.h"
#include "core/clipboard.h"
#include "core/display.h"
#include "core/focus.h"

namespace tallyfern {

// Copy and Paste of the display.
class ClipboardCommands {
 public:
  // A paste puts at most this many code points of the clipboard's text on
  // the display, from its start. Whatever the display holds, Add copies into
  // the list, so an unbounded paste let each Add hold megabytes. The start
  // keeps the text's leading number, which is all that a paste brings to the
  // calculator; it is five times what the display shows, and far longer than
  // any number text (at most 22 characters) or any number of digits a double
  // can tell apart. So Add after a paste holds at most 4 KB, and a list full
  // of such entries about 130 MB.
  static constexpr std::size_t kLongestPaste = 1'000;

  ClipboardCommands(Calculator& calculator, Display& display, Clipboard& clipboard, Focus& focus);

  // The display text, exactly as shown, goes on the clipboard. False when
  // the clipboard would not take it, so the window can beep.
  bool copyDisplay();
  // The clipboard text, up to kLongestPaste code points of it, becomes the
  // display text, unchecked, and the operand being entered becomes its
  // leading-number value. A text whose leading number lies beyond the range
  // of a double cannot be an operand: the display shows "Error" instead, as
  // after a failed command, and the operand becomes its value, 0; so what
  // the display shows is always what later commands and the tape use.
  void pasteDisplay();

 private:
  Calculator& calculator_;
  Display& display_;
  Clipboard& clipboard_;
  Focus& focus_;
};

}  // namespace tallyfern
