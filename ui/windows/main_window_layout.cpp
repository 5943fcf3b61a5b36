/*
 * Holds the main window's controls and grooves as tables, in twips, and finds the button that runs
 * a given command. The window's builders walk the tables once to create the widgets; buttonRunning
 * searches them again when a typed key has to show its button pressed. Keypad rows carry no role:
 * their position is the link, so row 12, the "/" key, runs entry 12 of kMainWindowCommands and is
 * named "number(12)". The other buttons name their role in the row, so their order is free. Tab
 * indexes are shared by both tables and the three constants in the layout header, and no number is
 * used twice; 45 and 46 are free.
 */
#include "ui/windows/main_window_layout.h"

#include "windows/main_window_command_table.h"

namespace tallyfern {

// clang-format off
const std::array<KeyEntry, 21> kKeypad = {{
    {"1", nullptr, {105, 2610, 465, 465}, 2, Face::White, nullptr},
    {"1", nullptr, {105, 2100, 465, 465}, 1, Face::White, nullptr},
    {"1", nullptr, {615, 2100, 465, 465}, 3, Face::White, nullptr},
    {"1", nullptr, {1125, 2100, 465, 465}, 4, Face::White, nullptr},
    {"1", nullptr, {105, 1590, 465, 465}, 5, Face::White, nullptr},
    {"1", nullptr, {615, 1590, 465, 465}, 6, Face::White, nullptr},
    {"1", nullptr, {1110, 1590, 465, 465}, 7, Face::White, nullptr},
    {"1", nullptr, {105, 1080, 465, 465}, 8, Face::White, nullptr},
    {"1", nullptr, {615, 1080, 465, 465}, 9, Face::White, nullptr},
    {"1", nullptr, {1125, 1080, 465, 465}, 10, Face::White, nullptr},
    {".", "Decimal point", {615, 2610, 465, 465}, 11, Face::Standard, nullptr},
    {"+/-", "Change sign", {1125, 2610, 465, 465}, 12, Face::Standard, nullptr},
    {"/", "Divide by", {1800, 1080, 465, 465}, 15, Face::White, nullptr},
    {"*", "Multiply by", {1800, 1590, 465, 465}, 16, Face::White, nullptr},
    {"-", "Minus", {1800, 2100, 465, 465}, 17, Face::White, nullptr},
    {"+", "Plus", {1800, 2610, 465, 465}, 18, Face::White, nullptr},
    {"x^y", "Power", {2325, 1080, 465, 465}, 21, Face::White, "x to the power y"},
    {"y~x", "Root", {2310, 1590, 465, 465}, 22, Face::WindowColour, "The y-th root of x"},
    {"AND", nullptr, {3030, 2220, 780, 270}, 39, Face::White, "Bitwise and"},
    {"OR", nullptr, {3030, 2490, 780, 270}, 40, Face::White, "Bitwise or"},
    {"MOD", nullptr, {3030, 2760, 780, 270}, 41, Face::White, "Remainder"},
}};

const std::array<ButtonEntry, 29> kButtons = {{
    {"C", "C", "Clear entry", {105, 540, 465, 495}, 13, Face::Standard, false, nullptr,
     "clear"},
    {"CE", "CE", "Clear all", {615, 540, 975, 495}, 14, Face::Black, false, "Clear both numbers",
     "clear-all"},
    {"Command13", "Copy", nullptr, {1800, 540, 990, 270}, 49, Face::Standard, false, nullptr,
     "copy"},
    {"Command14", "Paste", nullptr, {1800, 795, 990, 255}, 50, Face::Standard, false, nullptr,
     "paste"},
    {"Factoral", "x!", "Factorial", {2310, 2100, 465, 465}, 25, Face::WindowColour, true, nullptr,
     "factorial"},
    {"SqrNum", "x\u00B2", "Square", {2310, 2610, 465, 465}, 26, Face::WindowColour, true, nullptr,
     "square"},
    {"back", "<-", "Backspace", {105, 3165, 465, 450}, 20, Face::White, true,
     "Remove the last character of the display",
     "backspace"},
    {"equal", "=", "Equals", {615, 3165, 975, 450}, 19, Face::Standard, false, nullptr,
     "equals"},
    {"Command1", "<---", "Compact view", {1800, 3165, 975, 435}, 24, Face::Standard, false,
     "Switch between the full and the compact view",
     "view"},
    {"btnSin", "Sin", nullptr, {3030, 30, 780, 270}, 33, Face::White, true, "Sine", "sine"},
    {"btnCos", "Cos", nullptr, {3030, 300, 780, 270}, 34, Face::White, true, "Cosine", "cosine"},
    {"btnTan", "Tan", nullptr, {3030, 570, 780, 270}, 35, Face::White, true, "Tangent", "tangent"},
    {"command12", "Log", nullptr, {3030, 840, 780, 270}, 48, Face::White, true, "Natural logarithm",
     "log"},
    {"Command15", "10   X", "Ten to the power x", {3030, 1110, 780, 270}, 47, Face::White, true,
     "Ten to the power of the display", "ten-to-the"},
    {"Command6", "Factors to Tape", nullptr, {3030, 1380, 780, 420}, 37, Face::White, true,
     "List the whole-number divisors on the paper tape", "factors-to-tape"},
    {"Command7", "Factors to Mem", nullptr, {3030, 1800, 780, 420}, 38, Face::White, true,
     "Add the whole-number divisors to the memory list", "factors-to-memory"},
    {"btnChar", "Char", nullptr, {3030, 3120, 780, 270}, 44, Face::White, true,
     "Open the character codes window", "char"},
    {"Command8", "Factor", nullptr, {3030, 3390, 780, 270}, 52, Face::White, true,
     "Open the factoring window", "factor"},
    {"Command2", "Average", nullptr, {120, 3765, 1125, 360}, 30, Face::Standard, false, nullptr, "average"},
    {"Command3", "Total", nullptr, {120, 4170, 1125, 360}, 31, Face::Standard, false, nullptr, "total"},
    {"Command4", "Graph", nullptr, {105, 4575, 1125, 360}, 32, Face::Standard, false,
     "Draw the memory list as a line graph", "graph"},
    {"Command10", "Sort /\\", "Sort ascending", {1485, 3765, 1125, 360}, 43, Face::Standard, false,
     "Sort the memory list, smallest first", "sort-up"},
    {"Command9", "Sort \\/", "Sort descending", {1485, 4170, 1125, 360}, 42, Face::Standard, false,
     "Sort the memory list, largest first", "sort-down"},
    {"Command11", "Replace", nullptr, {1485, 4575, 1125, 360}, 53, Face::Standard, false,
     "Replace the selected memory entry with the current number", "replace"},
    {"btnAdd", "Add", nullptr, {2850, 3765, 1125, 360}, 28, Face::Standard, false,
     "Add the display to the memory list", "add"},
    {"btnRemove", "Remove", nullptr, {2850, 4170, 1125, 360}, 29, Face::Standard, false,
     "Remove the selected memory entry", "remove"},
    {"Command5", "Remove All", nullptr, {2850, 4575, 1125, 360}, 36, Face::Standard, false, nullptr,
     "remove-all"},
    {"Command16", "/\\", "Move up", {6795, 3960, 300, 405}, 54, Face::Standard, false,
     "Move the selected memory entry up", "move-up"},
    {"Command17", "\\/", "Move down", {6795, 4425, 300, 405}, 55, Face::Standard, false,
     "Move the selected memory entry down", "move-down"},
}};

// The lines come in pairs, a dark one and a white one 15 twips to the right or below, which is one
// pixel at 96 dots per inch; together they look like a cut in the surface. They are drawn in this
// order, so a later line covers an earlier one where they cross. None shows in the compact view:
// each starts beyond its width of 2880, as at 2925, or below its height of 3690, as at 3705.
const std::array<GrooveLine, 8> kGrooves = {{
    {2925, 75, 2925, 3660, LineColour::Black},
    {2940, 75, 2940, 3660, LineColour::White},
    {3885, 60, 3885, 3660, LineColour::Black},
    {3900, 75, 3900, 3645, LineColour::White},
    {45, 3705, 6990, 3705, LineColour::Default},
    {60, 3720, 6990, 3720, LineColour::White},
    {2955, 3060, 3870, 3060, LineColour::Default},
    {2955, 3075, 3870, 3075, LineColour::White},
}};
// clang-format on

QString keypadButtonName(int index) { return QStringLiteral("number(%1)").arg(index); }

// Searches the keypad first, then the other buttons, and returns the first match, so a role found
// in both would give the keypad key. The result is an object name to pass to findChild, not a
// caption.
QString buttonRunning(std::string_view role) {
  for (std::size_t index = 0; index < kKeypad.size(); ++index) {
    // Keypad roles are read from the command table at the key's own index, so that table must
    // begin with the 21 keypad commands in the order of kKeypad.
    if (role == kMainWindowCommands[index].role) return keypadButtonName(static_cast<int>(index));
  }
  for (const ButtonEntry& button : kButtons) {
    // Converted as buildButtons does when it sets the object name, so the two strings compare
    // equal.
    if (role == button.command) return QString::fromLatin1(button.name);
  }
  return {};
}

}  // namespace tallyfern
