/*
 * Checks the mapping between keys and commands in both directions. commandOfKey takes a TypedKey,
 * made of a character or a named key plus its modifiers, and gives a command or a null pointer,
 * along with the flag echoSaysResult. keyOfCommand and keysOfCommand go the other way, from a
 * command's role to the text that names its keys.
 */
#include "windows/main_window_keys.h"

#include <gtest/gtest.h>

#include <string>

namespace tallyfern {
namespace {

// A key, the role of the command it should run, and a description that the test output prints for
// the case.
struct KeyCase {
  const char* what;
  TypedKey key;
  const char* role;  // nullptr: the key runs nothing
  friend std::ostream& operator<<(std::ostream& out, const KeyCase& c) { return out << c.what; }
};

// The fields that a helper leaves out keep their defaults, so a key differs from an empty TypedKey
// only in what is named here.
TypedKey character(char32_t c) { return {.character = c}; }
TypedKey keypad(char32_t c) { return {.character = c, .keypad = true}; }
TypedKey control(char32_t c) { return {.character = c, .control = true}; }
TypedKey namedKey(NamedKey key) { return {.named = key}; }

class KeyOfTheKeypad : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyOfTheKeypad, RunsItsCommandOrNothing) {
  const KeyCommand found = commandOfKey(GetParam().key);
  if (!GetParam().role) {
    EXPECT_EQ(found.command, nullptr);
  } else {
    // Must end the test on failure, since the next line reads through the pointer.
    ASSERT_NE(found.command, nullptr);
    EXPECT_STREQ(found.command->role, GetParam().role);
  }
}

// Modifiers decide as much as the character: a comma counts as the point only from the keypad, and
// c copies only with Ctrl and without Alt. The cases are named by index because GoogleTest accepts
// no spaces or signs in a test name, so inserting a case renames those after it.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyOfTheKeypad,
    ::testing::Values(
        KeyCase{"digit 0", character(U'0'), "0"}, KeyCase{"digit 9", character(U'9'), "9"},
        KeyCase{"keypad digit", keypad(U'7'), "7"}, KeyCase{"point", character(U'.'), "point"},
        KeyCase{"keypad point", keypad(U'.'), "point"},
        KeyCase{"keypad decimal comma", keypad(U','), "point"},
        KeyCase{"comma of the main rows", character(U','), nullptr},
        KeyCase{"plus", character(U'+'), "plus"}, KeyCase{"keypad minus", keypad(U'-'), "minus"},
        KeyCase{"keypad times", keypad(U'*'), "times"},
        KeyCase{"keypad divide", keypad(U'/'), "divide"},
        KeyCase{"caret", character(U'^'), "power"},
        KeyCase{"exclamation", character(U'!'), "factorial"},
        KeyCase{"superscript two", character(U'²'), "square"},
        KeyCase{"equals sign", character(U'='), "equals"},
        KeyCase{"Enter", namedKey(NamedKey::Enter), "equals"},
        KeyCase{"keypad Enter", {.named = NamedKey::Enter, .keypad = true}, "equals"},
        KeyCase{"Backspace", namedKey(NamedKey::Backspace), "backspace"},
        KeyCase{"Escape", namedKey(NamedKey::Escape), "clear-all"},
        KeyCase{"Delete", namedKey(NamedKey::Delete), "clear"},
        KeyCase{"F9", namedKey(NamedKey::F9), "sign"}, KeyCase{"Ctrl+C", control(U'c'), "copy"},
        KeyCase{"Ctrl+Shift+C", control(U'C'), "copy"}, KeyCase{"Ctrl+V", control(U'v'), "paste"},
        KeyCase{"c alone", character(U'c'), nullptr},
        KeyCase{"Ctrl with a digit", control(U'1'), nullptr},
        KeyCase{"Ctrl+A", control(U'a'), nullptr},
        KeyCase{"Ctrl+Enter", {.named = NamedKey::Enter, .control = true}, nullptr},
        KeyCase{"Alt with a digit", {.character = U'1', .alt = true}, nullptr},
        KeyCase{"Ctrl+Alt+C", {.character = U'c', .control = true, .alt = true}, nullptr},
        KeyCase{"letter a, the focus sink's", character(U'a'), nullptr},
        KeyCase{"space", character(U' '), nullptr}, KeyCase{"percent", character(U'%'), nullptr},
        KeyCase{"no key at all", TypedKey{}, nullptr}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::to_string(info.index); });

TEST(KeyOfTheKeypad, OnlyADigitOrThePointIsSaidByItsOwnEcho) {
  EXPECT_TRUE(commandOfKey(character(U'5')).echoSaysResult);
  // The keypad's comma runs the point command, so it carries the flag as well.
  EXPECT_TRUE(commandOfKey(keypad(U',')).echoSaysResult);
  EXPECT_FALSE(commandOfKey(character(U'+')).echoSaysResult);
  EXPECT_FALSE(commandOfKey(namedKey(NamedKey::Enter)).echoSaysResult);
  EXPECT_FALSE(commandOfKey(namedKey(NamedKey::Backspace)).echoSaysResult);
}

TEST(KeyOfTheKeypad, EachKeyedCommandNamesItsKeys) {
  // keyOfCommand gives one key, while keysOfCommand joins several with "or". A command without a
  // key gives an empty text.
  EXPECT_EQ(keyOfCommand("7"), "7");
  EXPECT_EQ(keyOfCommand("equals"), "Enter");
  EXPECT_EQ(keysOfCommand("equals"), "Enter or =");
  EXPECT_EQ(keysOfCommand("point"), ".");
  EXPECT_EQ(keyOfCommand("square"), "²");
  EXPECT_EQ(keyOfCommand("clear-all"), "Esc");
  EXPECT_EQ(keyOfCommand("copy"), "Ctrl+C");
  EXPECT_EQ(keyOfCommand("root"), "");
  EXPECT_EQ(keysOfCommand("add"), "");
}

}  // namespace
}  // namespace tallyfern
