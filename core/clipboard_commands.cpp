#include "core/clipboard_commands.h"

#include <string>

#include "core/utf8.h"

namespace tallyfern {

ClipboardCommands::ClipboardCommands(Calculator& calculator, Display& display, Clipboard& clipboard,
                                     Focus& focus)
    : calculator_(calculator), display_(display), clipboard_(clipboard), focus_(focus) {}

void ClipboardCommands::copyDisplay() {
  clipboard_.setText(display_.text());
  focus_.toFocusSink();
}

void ClipboardCommands::pasteDisplay() {
  const std::string pasted = clipboard_.text();
  display_.setText(std::string(utf8::firstCharacters(pasted, kLongestPaste)));
  calculator_.readCurrentFromDisplay();
  focus_.toFocusSink();
}

}  // namespace tallyfern
