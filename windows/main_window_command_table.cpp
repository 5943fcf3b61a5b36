/*
 * Lists the main window's commands as rows of role, function, memory list flag and window part. A
 * button or script names a role, findMainWindowCommand returns its row, and the window calls run
 * with the shared MainWindowCommands, then acts on the two remaining fields. The small helpers
 * above the table fix those fields, so a row states just its role and its action.
 */
#include "windows/main_window_command_table.h"

#include "windows/find_by_role.h"

namespace tallyfern {
namespace {

// A row holds a plain function pointer, which cannot carry a key number. Making the number a
// template argument yields a separate function for each key. The result of number_Click passes
// through, so a refused key makes the window beep.
template <int kKey>
bool key(MainWindowCommands& c) {
  return c.calculator.number_Click(kKey);
}

// Wraps a command that cannot be refused.
template <auto kCommand>
bool always(MainWindowCommands& c) {
  // The command is a template argument for the same reason: the wrapper has to be a plain function
  // with nothing captured. Use it only for commands without a result, since a false returned by
  // the wrapped command would be dropped here and the beep lost.
  kCommand(c);
  return true;
}

// Stands in for the rows whose work is the window part alone. It returns true so that opening a
// window does not beep, and it spares callers a check for a null run.
bool nothing(MainWindowCommands&) { return true; }

using Commands = MainWindowCommands;

// A command that leaves the memory list as it is.
constexpr MainWindowCommand keeping(const char* role, bool (*run)(Commands&)) {
  return {role, run, false, WindowPart::None};
}
// A command that may change the memory list's entries or selection.
constexpr MainWindowCommand touching(const char* role, bool (*run)(Commands&)) {
  // Choose this for sorting, moving and removing as well as for adding: the flag covers a changed
  // selection or order, not just new entries.
  return {role, run, true, WindowPart::None};
}
// A command the window carries out alone.
constexpr MainWindowCommand showing(const char* role, WindowPart part) {
  return {role, nothing, false, part};
}

}  // namespace

// The size has to match the number of rows. One row too many does not compile, but one too few
// leaves a last row with a null role, which findByRole would then compare as a string. The keypad
// keys, "copy", "factors-to-memory" and "add" can be refused; the other rows return true.
const std::array<MainWindowCommand, 50> kMainWindowCommands = {{
    keeping("0", key<0>),
    keeping("1", key<1>),
    keeping("2", key<2>),
    keeping("3", key<3>),
    keeping("4", key<4>),
    keeping("5", key<5>),
    keeping("6", key<6>),
    keeping("7", key<7>),
    keeping("8", key<8>),
    keeping("9", key<9>),
    keeping("point", key<keys::kDecimalPoint>),
    keeping("sign", key<keys::kSignChange>),
    keeping("divide", key<keys::kFirstOperator + 0>),
    keeping("times", key<keys::kFirstOperator + 1>),
    keeping("minus", key<keys::kFirstOperator + 2>),
    keeping("plus", key<keys::kFirstOperator + 3>),
    keeping("power", key<keys::kFirstOperator + 4>),
    keeping("root", key<keys::kFirstOperator + 5>),
    keeping("and", key<keys::kFirstOperator + 6>),
    keeping("or", key<keys::kFirstOperator + 7>),
    keeping("mod", key<keys::kLastKey>),

    keeping("clear", always<[](Commands& c) { c.calculator.C_Click(); }>),
    keeping("clear-all", always<[](Commands& c) { c.calculator.CE_Click(); }>),
    keeping("backspace", always<[](Commands& c) { c.calculator.back_Click(); }>),
    keeping("equals", always<[](Commands& c) { c.calculator.equal_Click(); }>),
    keeping("copy", [](Commands& c) { return c.clipboard.copyDisplay(); }),
    keeping("paste", always<[](Commands& c) { c.clipboard.pasteDisplay(); }>),
    keeping("sine", always<[](Commands& c) { c.scientific.btnSin_Click(); }>),
    keeping("cosine", always<[](Commands& c) { c.scientific.btnCos_Click(); }>),
    keeping("tangent", always<[](Commands& c) { c.scientific.btnTan_Click(); }>),
    keeping("log", always<[](Commands& c) { c.scientific.naturalLogarithm(); }>),
    keeping("ten-to-the", always<[](Commands& c) { c.scientific.tenToThePower(); }>),
    keeping("square", always<[](Commands& c) { c.scientific.SqrNum_Click(); }>),
    keeping("factorial", always<[](Commands& c) { c.scientific.Factoral_Click(); }>),
    keeping("factors-to-tape", always<[](Commands& c) { c.divisors.factorsToTape(); }>),
    touching("factors-to-memory", [](Commands& c) { return c.divisors.factorsToMemory(); }),
    keeping("average", always<[](Commands& c) { c.statistics.average(); }>),
    keeping("total", always<[](Commands& c) { c.statistics.total(); }>),
    touching("sort-up", always<[](Commands& c) { c.statistics.sortAscending(); }>),
    touching("sort-down", always<[](Commands& c) { c.statistics.sortDescending(); }>),
    touching("add", [](Commands& c) { return c.memory.btnAdd_Click(); }),
    touching("remove", always<[](Commands& c) { c.memory.btnRemove_Click(); }>),
    touching("remove-all", always<[](Commands& c) { c.memory.removeAll(); }>),
    touching("replace", always<[](Commands& c) { c.memory.replaceSelected(); }>),
    touching("move-up", always<[](Commands& c) { c.memory.moveUp(); }>),
    touching("move-down", always<[](Commands& c) { c.memory.moveDown(); }>),
    showing("view", WindowPart::ToggleView),
    showing("graph", WindowPart::Graph),
    showing("char", WindowPart::CharacterCodes),
    showing("factor", WindowPart::Factoring),
}};

// Roles are compared exactly, letter case included, and the first match wins, so a second row with
// the same role would never be reached. The pointer leads into the table itself and stays valid
// while the program runs.
const MainWindowCommand* findMainWindowCommand(std::string_view role) {
  return findByRole(kMainWindowCommands, role);
}

}  // namespace tallyfern
