/*
 * Holds the window's fixed geometry and wiring as constant tables: keypad keys, command buttons
 * and the lines that divide them. The tables share one coordinate space, a rectangle being left,
 * top, width and height, so entries from different tables must be moved together. Keypad entries
 * carry no action of their own. Button entries end in a function that receives the MainWindow, so
 * the tables hold no window state and can exist before any window does. Most of those functions go
 * through commands(), which dereferences a unique_ptr, so they must not run until the window has
 * created its commands.
 */
#include "ui/main_window_layout.h"

#include "ui/main_window.h"

namespace tallyfern {

// clang-format off
const std::array<KeyEntry, 21> kKeypad = {{
    {"1", {105, 2610, 465, 465}, 2, Face::White, nullptr},
    {"1", {105, 2100, 465, 465}, 1, Face::White, nullptr},
    {"1", {615, 2100, 465, 465}, 3, Face::White, nullptr},
    {"1", {1125, 2100, 465, 465}, 4, Face::White, nullptr},
    {"1", {105, 1590, 465, 465}, 5, Face::White, nullptr},
    {"1", {615, 1590, 465, 465}, 6, Face::White, nullptr},
    {"1", {1110, 1590, 465, 465}, 7, Face::White, nullptr},
    {"1", {105, 1080, 465, 465}, 8, Face::White, nullptr},
    {"1", {615, 1080, 465, 465}, 9, Face::White, nullptr},
    {"1", {1125, 1080, 465, 465}, 10, Face::White, nullptr},
    {".", {615, 2610, 465, 465}, 11, Face::Standard, "Decimal point"},
    {"+/-", {1125, 2610, 465, 465}, 12, Face::Standard, "Change sign"},
    {"/", {1800, 1080, 465, 465}, 15, Face::White, "Divide"},
    {"*", {1800, 1590, 465, 465}, 16, Face::White, "Multiply"},
    {"-", {1800, 2100, 465, 465}, 17, Face::White, "Subtract"},
    {"+", {1800, 2610, 465, 465}, 18, Face::White, "Add"},
    {"x^y", {2325, 1080, 465, 465}, 21, Face::White, "Power: x to the power y"},
    {"y~x", {2310, 1590, 465, 465}, 22, Face::WindowColour, "Root: the y-th root of x"},
    {"AND", {3030, 2220, 780, 270}, 39, Face::White, "Bitwise and"},
    {"OR", {3030, 2490, 780, 270}, 40, Face::White, "Bitwise or"},
    {"MOD", {3030, 2760, 780, 270}, 41, Face::White, "Remainder"},
}};

namespace {
void noCommandYet(MainWindow&) {}
}  // namespace

// The rectangles interlock with those of kKeypad. In the column at 3030, Factors to Mem starts at
// 1800 and is 420 high, so it ends at 2220, just where the keypad's AND begins; AND, OR and MOD
// then fill 2220 to 3030, and Char follows at 3120. Changing one height means shifting the entries
// below it in both tables. The size is written out: an extra entry without a larger size fails to
// compile, but a removed entry without a smaller one leaves a value-initialised entry at the end.
// Go by the label and the function, since names such as Command9 and Command10 say nothing of the
// action.
const std::array<ButtonEntry, 29> kButtons = {{
    {"C", "C", {105, 540, 465, 495}, 13, Face::Standard, false, "Clear the entry",
     [](MainWindow& w) { w.commands().calculator.C_Click(); }},
    {"CE", "CE", {615, 540, 975, 495}, 14, Face::Black, false, "Clear both numbers",
     [](MainWindow& w) { w.commands().calculator.CE_Click(); }},
    {"Command13", "Copy", {1800, 540, 990, 270}, 49, Face::Standard, false, nullptr,
     [](MainWindow& w) { w.commands().clipboard.copyDisplay(); }},
    {"Command14", "Paste", {1800, 795, 990, 255}, 50, Face::Standard, false, nullptr,
     [](MainWindow& w) { w.commands().clipboard.pasteDisplay(); }},
    {"Factoral", "x!", {2310, 2100, 465, 465}, 25, Face::WindowColour, true, "Factorial",
     [](MainWindow& w) { w.commands().scientific.Factoral_Click(); }},
    {"SqrNum", "x\u00B2", {2310, 2610, 465, 465}, 26, Face::WindowColour, true, "Square",
     [](MainWindow& w) { w.commands().scientific.SqrNum_Click(); }},
    {"back", "<-", {105, 3165, 465, 450}, 20, Face::White, true,
     "Backspace: remove the last character of the display",
     [](MainWindow& w) { w.commands().calculator.back_Click(); }},
    {"equal", "=", {615, 3165, 975, 450}, 19, Face::Standard, false, "Equals",
     [](MainWindow& w) { w.commands().calculator.equal_Click(); }},
    {"Command1", "<---", {1800, 3165, 975, 435}, 24, Face::Standard, false,
     "Switch between the full and the compact view",
     [](MainWindow& w) { w.toggleView(); }},
    {"btnSin", "Sin", {3030, 30, 780, 270}, 33, Face::White, true, "Sine", [](MainWindow& w) { w.commands().scientific.btnSin_Click(); }},
    {"btnCos", "Cos", {3030, 300, 780, 270}, 34, Face::White, true, "Cosine", [](MainWindow& w) { w.commands().scientific.btnCos_Click(); }},
    {"btnTan", "Tan", {3030, 570, 780, 270}, 35, Face::White, true, "Tangent", [](MainWindow& w) { w.commands().scientific.btnTan_Click(); }},
    {"command12", "Log", {3030, 840, 780, 270}, 48, Face::White, true, "Natural logarithm",
     [](MainWindow& w) { w.commands().scientific.naturalLogarithm(); }},
    {"Command15", "10   X", {3030, 1110, 780, 270}, 47, Face::White, true,
     "Ten to the power of the display", [](MainWindow& w) { w.commands().scientific.tenToThePower(); }},
    {"Command6", "Factors to Tape", {3030, 1380, 780, 420}, 37, Face::White, true,
     "List the whole-number divisors on the paper tape", [](MainWindow& w) { w.commands().divisors.factorsToTape(); }},
    {"Command7", "Factors to Mem", {3030, 1800, 780, 420}, 38, Face::White, true,
     "Add the whole-number divisors to the memory list", [](MainWindow& w) { w.factorsToMemory(); }},
    {"btnChar", "Char", {3030, 3120, 780, 270}, 44, Face::White, true,
     "Open the character codes window", noCommandYet},
    {"Command8", "Factor", {3030, 3390, 780, 270}, 52, Face::White, true,
     "Open the factoring window", [](MainWindow& w) { w.openFactoringWindow(); }},
    {"Command2", "Average", {120, 3765, 1125, 360}, 30, Face::Standard, false, nullptr, [](MainWindow& w) { w.commands().statistics.average(); }},
    {"Command3", "Total", {120, 4170, 1125, 360}, 31, Face::Standard, false, nullptr, [](MainWindow& w) { w.commands().statistics.total(); }},
    {"Command4", "Graph", {105, 4575, 1125, 360}, 32, Face::Standard, false,
     "Draw the memory list as a line graph", noCommandYet},
    {"Command10", "Sort /\\", {1485, 3765, 1125, 360}, 43, Face::Standard, false,
     "Sort the memory list, smallest first", [](MainWindow& w) { w.commands().statistics.sortAscending(); }},
    {"Command9", "Sort \\/", {1485, 4170, 1125, 360}, 42, Face::Standard, false,
     "Sort the memory list, largest first", [](MainWindow& w) { w.commands().statistics.sortDescending(); }},
    {"Command11", "Replace", {1485, 4575, 1125, 360}, 53, Face::Standard, false,
     "Replace the selected memory entry with the current number", [](MainWindow& w) { w.commands().memory.replaceSelected(); }},
    {"btnAdd", "Add", {2850, 3765, 1125, 360}, 28, Face::Standard, false,
     "Add the display to the memory list", [](MainWindow& w) { w.btnAdd_Click(); }},
    {"btnRemove", "Remove", {2850, 4170, 1125, 360}, 29, Face::Standard, false,
     "Remove the selected memory entry", [](MainWindow& w) { w.commands().memory.btnRemove_Click(); }},
    {"Command5", "Remove All", {2850, 4575, 1125, 360}, 36, Face::Standard, false, nullptr,
     [](MainWindow& w) { w.commands().memory.removeAll(); }},
    {"Command16", "/\\", {6795, 3960, 300, 405}, 54, Face::Standard, false,
     "Move the selected memory entry up", [](MainWindow& w) { w.commands().memory.moveUp(); }},
    {"Command17", "\\/", {6795, 4425, 300, 405}, 55, Face::Standard, false,
     "Move the selected memory entry down", [](MainWindow& w) { w.commands().memory.moveDown(); }},
}};

// Each entry is a line from one point to another, and the lines come in pairs: a dark or default
// one, then a white one 15 units to the right or below, which together look like an engraved
// groove. Move both lines of a pair by the same amount or the effect is lost. The last pair runs
// from 2955 to 3870, which keeps it between the vertical grooves at 2940 and 3885, and its heights
// of 3060 and 3075 fall in the gap between MOD, ending at 3030, and Char, starting at 3120.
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

}  // namespace tallyfern
