/*
 * Runs the main window's button commands and a table of other user actions on one in-memory desk,
 * and checks after each that the operands, the list and the selection are still sound. Indexes
 * below kMainWindowCommands.size() are buttons; the rest select from kActions. Both tables say
 * whether a command may touch the memory list; where it may not, a fingerprint taken before the
 * run must match one taken after. Some actions also make checks of their own. The desk lives as
 * long as the case, so each command starts from the state the last one left.
 */
#include "main_window_case.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>

#include "core/number_text.h"
#include "core/text.h"
#include "require.h"
#include "support/calculator_desk.h"
#include "windows/main_window_command_table.h"
#include "windows/main_window_keys.h"

namespace tallyfern::fuzzing {
namespace {

using testing::CalculatorDesk;

// What the user does in the main window besides clicking its buttons.
struct Action {
  const char* name;
  bool touchesList;  // false: the entries and the selection must stay as they were
  void (*run)(CalculatorDesk&, FuzzedDataProvider&);
};

// A text the user copies in another program: bytes of the input, at times
// repeated into a long text.
std::string copiedText(FuzzedDataProvider& input) {
  std::string text = input.ConsumeRandomLengthString(64);
  // At most 64 bytes 4,000 times over, 256,000 bytes in all.
  const int copies = input.ConsumeBool() ? 1 : input.ConsumeIntegralInRange(1, 4'000);
  std::string repeated;
  for (int i = 0; i < copies; ++i) repeated += text;
  return repeated;
}

const Action kActions[] = {
    {"a keypad key of any index", false,
     [](CalculatorDesk& d, FuzzedDataProvider& in) {
       // -1 is in the range, so number_Click also meets an index below 0.
       const int key = in.ConsumeIntegralInRange(-1, keys::kCount);
       const std::string before = d.display.text();
       const bool taken = d.calc.number_Click(key);
       require(taken || d.display.text() == before, "a refused key leaves the display",
               "a keypad key");
       if (key >= 0 && key <= keys::kSignChange) {
         // A refused key leaves a result's every digit in the operand, where the
         // display shows fifteen: they agree as the tape would write them.
         require(numberText(d.calc.current()) == numberText(leadingNumber(d.display.text())),
                 "the operand is the number the display shows", "a keypad key");
       }
     }},
    {"a key on the focus sink", true,
     [](CalculatorDesk& d, FuzzedDataProvider& in) {
       d.mainWindow.memory.focusSinkKeyPress(in.ConsumeIntegral<std::int16_t>());
     }},
    {"a typed key", false,
     [](CalculatorDesk& d, FuzzedDataProvider& in) {
       TypedKey key;
       // The coin flip keeps ASCII keys frequent; a draw over every code point up to 0x10FFFF
       // would seldom hit one.
       key.character = in.ConsumeBool() ? in.ConsumeIntegralInRange<char32_t>(0, 0x7F)
                                        : in.ConsumeIntegralInRange<char32_t>(0, 0x10FFFF);
       // Assumes that NamedKey counts up from 0 to F9; a name numbered above F9 would not be
       // tried.
       key.named =
           static_cast<NamedKey>(in.ConsumeIntegralInRange(0, static_cast<int>(NamedKey::F9)));
       key.control = in.ConsumeBool();
       key.alt = in.ConsumeBool();
       key.keypad = in.ConsumeBool();
       const KeyCommand typed = commandOfKey(key);
       // A key without a command is a valid outcome; the checks in MainWindowCase::run still
       // follow.
       if (!typed.command) return;
       const std::string_view role = typed.command->role;
       require(!key.alt, "a key held with Alt runs nothing", "a typed key");
       require(!key.control || role == "copy" || role == "paste",
               "Ctrl runs nothing but Copy and Paste", "a typed key");
       // Checked before the command runs, so a key bound to an unsuitable command stops here
       // rather than through its effects.
       require(typed.command->windowPart == WindowPart::None && !typed.command->touchesMemoryList,
               "a typed key opens nothing and leaves the memory list", "a typed key");
       typed.command->run(d.mainWindow);
     }},
    {"Recall", false,
     [](CalculatorDesk& d, FuzzedDataProvider&) { d.mainWindow.memory.recallSelected(); }},
    {"a click in the list", true,
     [](CalculatorDesk& d, FuzzedDataProvider& in) {
       // On an empty list the range is -1 to -1, which is valid and selects nothing.
       d.list.select(in.ConsumeIntegralInRange(ListOfEntries::kNoSelection, d.list.count() - 1));
     }},
    {"a copy elsewhere", false,
     [](CalculatorDesk& d, FuzzedDataProvider& in) { d.clipboard.setText(copiedText(in)); }},
    {"typing into the tape", false,
     [](CalculatorDesk& d, FuzzedDataProvider& in) {
       d.tape.type(in.ConsumeRandomLengthString(64));
     }},
};

// The entries and the selection, in one number.
std::size_t fingerprint(const EntryList& list) {
  // Each step multiplies before mixing in the next hash, so the order of the entries counts as
  // well as their texts. An unchanged list gives the same number again, but two different lists
  // could share one, so a match is strong evidence rather than proof.
  std::size_t print = std::hash<int>{}(list.selection());
  for (const std::string& entry : list.entries()) {
    print = print * 1'000'003 ^ std::hash<std::string>{}(entry);
  }
  return print;
}

// Every command of the main window's buttons, then the other actions.
class MainWindowCase final : public FuzzedWindow {
 public:
  std::size_t commandCount() const override {
    return kMainWindowCommands.size() + std::size(kActions);
  }

  void run(std::size_t index, FuzzedDataProvider& input) override {
    const bool button = index < kMainWindowCommands.size();
    const char* name;
    bool touchesList;
    if (button) {
      const MainWindowCommand& command = kMainWindowCommands[index];
      name = command.role;
      touchesList = command.touchesMemoryList;
    } else {
      const Action& action = kActions[index - kMainWindowCommands.size()];
      name = action.name;
      touchesList = action.touchesList;
    }
    const EntryList& list = desk_.list;
    // Hashing walks up to 32,767 entries, so it is skipped where the list may change; the 0 is
    // then never compared.
    const std::size_t before = touchesList ? 0 : fingerprint(list);
    if (button) {
      kMainWindowCommands[index].run(desk_.mainWindow);
    } else {
      kActions[index - kMainWindowCommands.size()].run(desk_, input);
    }

    // Wrapped in a string_view to compare the characters; == on two char pointers would compare
    // addresses.
    if (std::string_view(name) == "paste") {
      require(text::codePointCount(desk_.display.text()) <= ClipboardCommands::kLongestPaste,
              "a paste shows at most kLongestPaste characters", name);
    }
    const Calculator& calculator = desk_.calc;
    require(calculator.currentIndex() == 0 || calculator.currentIndex() == 1,
            "the operand index is 0 or 1", name);
    // Checks both operands, not only the one currentIndex names.
    for (int operand = 0; operand < 2; ++operand) {
      require(std::isfinite(valueOf(calculator.operand(operand))), "the operands are finite", name);
    }
    require(list.count() <= ListOfEntries::kCapacity, "the list keeps within its capacity", name);
    // On an empty list only -1 passes.
    require(list.selection() >= ListOfEntries::kNoSelection && list.selection() < list.count(),
            "the selection lies within the list", name);
    if (!touchesList) require(fingerprint(list) == before, "the list stays as it was", name);
  }

 private:
  CalculatorDesk desk_;
};

}  // namespace

std::unique_ptr<FuzzedWindow> openMainWindow() { return std::make_unique<MainWindowCase>(); }

}  // namespace tallyfern::fuzzing
