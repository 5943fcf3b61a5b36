/*
 * Maps typed keys to commands, and command roles back to key names, from a single table, so what a
 * key does and what its label says stay in step. commandOfKey takes the first row that matches a
 * key; keyOfCommand and keysOfCommand walk the same rows by role, so row order decides which name
 * is given first.
 */
#include "windows/main_window_keys.h"

#include <array>

namespace tallyfern {
namespace {

enum class Needs { Nothing, Control, Keypad };

// A row is matched by its named key unless that is None, and by its character otherwise.
struct KeyRow {
  const char* role;
  char32_t character;
  NamedKey named;
  Needs needs;
};

constexpr KeyRow typed(const char* role, char32_t character, Needs needs = Needs::Nothing) {
  return {role, character, NamedKey::None, needs};
}
constexpr KeyRow named(const char* role, NamedKey key) { return {role, 0, key, Needs::Nothing}; }

// A command's first row names its key for assistive tools. The numeric
// keypad types the same characters as the main rows, save its decimal key,
// which types a comma on some layouts.
constexpr std::array kKeys = {
    typed("0", U'0'),
    typed("1", U'1'),
    typed("2", U'2'),
    typed("3", U'3'),
    typed("4", U'4'),
    typed("5", U'5'),
    typed("6", U'6'),
    typed("7", U'7'),
    typed("8", U'8'),
    typed("9", U'9'),
    typed("point", U'.'),
    typed("point", U',', Needs::Keypad),
    named("sign", NamedKey::F9),
    typed("divide", U'/'),
    typed("times", U'*'),
    typed("minus", U'-'),
    typed("plus", U'+'),
    typed("power", U'^'),
    typed("factorial", U'!'),
    typed("square", U'²'),
    named("equals", NamedKey::Enter),
    typed("equals", U'='),
    named("backspace", NamedKey::Backspace),
    named("clear-all", NamedKey::Escape),
    named("clear", NamedKey::Delete),
    typed("copy", U'c', Needs::Control),
    typed("paste", U'v', Needs::Control),
};

// Folds ASCII letters only, so Ctrl with a capital C still finds the copy row.
char32_t lowerCase(char32_t c) { return c >= U'A' && c <= U'Z' ? c - U'A' + U'a' : c; }

bool matches(const KeyRow& row, const TypedKey& key) {
  // Ctrl must agree both ways: a plain c does not copy, and Ctrl+7 types no digit.
  if (key.control != (row.needs == Needs::Control)) return false;
  if (row.needs == Needs::Keypad && !key.keypad) return false;
  if (row.named != NamedKey::None) return row.named == key.named;
  // A named key never matches a character row, even if it also carries a character.
  if (key.named != NamedKey::None) return false;
  return row.character == (key.control ? lowerCase(key.character) : key.character);
}

// Two bytes suffice for ²: U+00B2 gives 0xC0 | 2 = 0xC2, then 0x80 | 0x32 = 0xB2.
std::string utf8(char32_t c) {
  std::string text;
  if (c < 0x80) {
    text += static_cast<char>(c);
  } else {  // the table's characters all lie below U+0800
    text += static_cast<char>(0xC0 | (c >> 6));
    text += static_cast<char>(0x80 | (c & 0x3F));
  }
  return text;
}

std::string nameOf(const KeyRow& row) {
  switch (row.named) {
    case NamedKey::Enter:
      return "Enter";
    case NamedKey::Backspace:
      return "Backspace";
    case NamedKey::Escape:
      return "Esc";
    case NamedKey::Delete:
      return "Del";
    case NamedKey::F9:
      return "F9";
    case NamedKey::None:
      break;
  }
  // The shift to upper case holds only for a to z, so Ctrl rows must use lower-case letters.
  if (row.needs == Needs::Control) return "Ctrl+" + utf8(row.character - U'a' + U'A');
  return utf8(row.character);
}

}  // namespace

KeyCommand commandOfKey(const TypedKey& key) {
  if (key.alt) return {};
  for (const KeyRow& row : kKeys) {
    if (!matches(row, key)) continue;
    const std::string_view role = row.role;
    const bool typedOntoDisplay =
        role == "point" || (role.size() == 1 && role[0] >= '0' && role[0] <= '9');
    return {findMainWindowCommand(role), typedOntoDisplay};
  }
  return {};
}

std::string keyOfCommand(std::string_view role) {
  for (const KeyRow& row : kKeys) {
    if (row.role == role) return nameOf(row);
  }
  return {};
}

std::string keysOfCommand(std::string_view role) {
  std::string keys;
  for (const KeyRow& row : kKeys) {
    // Leaving out keypad rows gives "." for the point, not ". or ,".
    if (row.role != role || row.needs == Needs::Keypad) continue;
    if (!keys.empty()) keys += " or ";
    keys += nameOf(row);
  }
  return keys;
}

}  // namespace tallyfern
