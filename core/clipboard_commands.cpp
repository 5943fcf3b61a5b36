#include "core/clipboard_commands.h"

namespace tallyfern {

ClipboardCommands::ClipboardCommands(Calculator& calculator, Display& display, Clipboard& clipboard,
                                     Focus& focus)
    : calculator_(calculator), display_(display), clipboard_(clipboard), focus_(focus) {}

void ClipboardCommands::copyDisplay() {
  clipboard_.setText(display_.text());
  focus_.toFocusSink();
}

void ClipboardCommands::pasteDisplay() {
  display_.setText(clipboard_.textStart(kLongestPaste));
  calculator_.readCurrentFromDisplay();
  focus_.toFocusSink();
}

}  // namespace tallyfern
