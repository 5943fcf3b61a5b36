/*
 * Moves text between the display and the clipboard, and has the calculator read its operand again
 * after a paste.
 */
#include "core/clipboard_commands.h"

#include <cmath>

#include "core/number_text.h"

namespace tallyfern {

ClipboardCommands::ClipboardCommands(Calculator& calculator, Display& display, Clipboard& clipboard,
                                     Focus& focus)
    : calculator_(calculator), display_(display), clipboard_(clipboard), focus_(focus) {}

bool ClipboardCommands::copyDisplay() {
  const std::string shown = display_.text();
  clipboard_.setText(shown);
  focus_.toFocusSink();
  return clipboard_.holds(shown);
}

void ClipboardCommands::pasteDisplay() {
  std::string pasted = clipboard_.textStart(kLongestPaste);
  if (!std::isfinite(leadingNumber(pasted))) pasted = "Error";
  display_.setText(pasted);
  // Comes after setText because the operand is read from the display, not from pasted; "Error"
  // reads as 0.
  calculator_.readCurrentFromDisplay();
  focus_.toFocusSink();
}

}  // namespace tallyfern
