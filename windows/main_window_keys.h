#pragma once

#include <string>
#include <string_view>

#include "windows/main_window_command_table.h"

namespace tallyfern {

// Keys that type no character, or whose character says nothing of the key.
enum class NamedKey { None, Enter, Backspace, Escape, Delete, F9 };

// A key as the user typed it: the character it typed (the letter, for a
// letter held with Ctrl), or the named key. Keys are told by the character,
// not by their place on the keyboard, so any layout types the same sum.
struct TypedKey {
  char32_t character = 0;
  NamedKey named = NamedKey::None;
  bool control = false;
  bool alt = false;     // Alt or the Super key
  bool keypad = false;  // a key of the numeric keypad
};

// What a typed key does in the main window: the command of a keypad button,
// and whether the screen reader's echo of the key already says its result
// (a digit or the point typed onto the display), so nothing more is spoken.
struct KeyCommand {
  const MainWindowCommand* command = nullptr;
  bool echoSaysResult = false;
};

// The command a typed key runs, with no command for a key the keypad does
// not know, and for keys held with Alt, or with Ctrl other than Copy and Paste.
KeyCommand commandOfKey(const TypedKey& key);

// The key that runs the command of the given role, as a key binding reads
// ("7", "Enter", "Ctrl+C"); empty when no key runs it.
std::string keyOfCommand(std::string_view role);

// Every key that runs it, for a tooltip ("Enter or ="); empty when none does.
std::string keysOfCommand(std::string_view role);

}  // namespace tallyfern
