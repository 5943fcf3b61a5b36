#include "main_window_case.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <iterator>
#include <string>

#include "core/text.h"
#include "require.h"
#include "support/fakes.h"
#include "tape/tape_buffer.h"
#include "windows/main_window_commands.h"

namespace tallyfern::fuzzing {
namespace {

// The main window's commands on an in-memory display, tape, clipboard and
// focus sink, loaded as at the program's start.
struct Desk {
  testing::TextDisplay display;
  TapeBuffer tape;
  testing::TextClipboard clipboard;
  testing::FocusRecorder focus;
  MainWindowCommands commands{display, tape, clipboard, focus};

  Desk() { commands.calculator.Form_Load(); }
};

struct Command {
  const char* name;
  bool touchesList;  // false: the entries and the selection must stay as they were
  void (*run)(Desk&, FuzzedDataProvider&);
};

// A text the user copies in another program: bytes of the input, at times
// repeated into a long text.
std::string copiedText(FuzzedDataProvider& input) {
  std::string text = input.ConsumeRandomLengthString(64);
  const int copies = input.ConsumeBool() ? 1 : input.ConsumeIntegralInRange(1, 4'000);
  std::string repeated;
  for (int i = 0; i < copies; ++i) repeated += text;
  return repeated;
}

const Command kCommands[] = {
    {"a keypad key", false,
     [](Desk& d, FuzzedDataProvider& in) {
       d.commands.calculator.number_Click(in.ConsumeIntegralInRange(-1, keys::kCount));
     }},
    {"=", false, [](Desk& d, FuzzedDataProvider&) { d.commands.calculator.equal_Click(); }},
    {"C", false, [](Desk& d, FuzzedDataProvider&) { d.commands.calculator.C_Click(); }},
    {"CE", false, [](Desk& d, FuzzedDataProvider&) { d.commands.calculator.CE_Click(); }},
    {"<-", false, [](Desk& d, FuzzedDataProvider&) { d.commands.calculator.back_Click(); }},
    {"Sin", false, [](Desk& d, FuzzedDataProvider&) { d.commands.scientific.btnSin_Click(); }},
    {"Cos", false, [](Desk& d, FuzzedDataProvider&) { d.commands.scientific.btnCos_Click(); }},
    {"Tan", false, [](Desk& d, FuzzedDataProvider&) { d.commands.scientific.btnTan_Click(); }},
    {"Log", false, [](Desk& d, FuzzedDataProvider&) { d.commands.scientific.naturalLogarithm(); }},
    {"10^x", false, [](Desk& d, FuzzedDataProvider&) { d.commands.scientific.tenToThePower(); }},
    {"x²", false, [](Desk& d, FuzzedDataProvider&) { d.commands.scientific.SqrNum_Click(); }},
    {"x!", false, [](Desk& d, FuzzedDataProvider&) { d.commands.scientific.Factoral_Click(); }},
    {"Add", true, [](Desk& d, FuzzedDataProvider&) { d.commands.memory.btnAdd_Click(); }},
    {"a key on the focus sink", true,
     [](Desk& d, FuzzedDataProvider& in) {
       d.commands.memory.focusSinkKeyPress(in.ConsumeIntegral<std::int16_t>());
     }},
    {"Remove", true, [](Desk& d, FuzzedDataProvider&) { d.commands.memory.btnRemove_Click(); }},
    {"Remove All", true, [](Desk& d, FuzzedDataProvider&) { d.commands.memory.removeAll(); }},
    {"Replace", true, [](Desk& d, FuzzedDataProvider&) { d.commands.memory.replaceSelected(); }},
    {"Recall", false, [](Desk& d, FuzzedDataProvider&) { d.commands.memory.recallSelected(); }},
    {"/\\", true, [](Desk& d, FuzzedDataProvider&) { d.commands.memory.moveUp(); }},
    {"\\/", true, [](Desk& d, FuzzedDataProvider&) { d.commands.memory.moveDown(); }},
    {"a click in the list", true,
     [](Desk& d, FuzzedDataProvider& in) {
       EntryList& list = d.commands.memoryList;
       list.select(in.ConsumeIntegralInRange(MemoryList::kNoSelection, list.count() - 1));
     }},
    {"Total", false, [](Desk& d, FuzzedDataProvider&) { d.commands.statistics.total(); }},
    {"Average", false, [](Desk& d, FuzzedDataProvider&) { d.commands.statistics.average(); }},
    {"Sort /\\", true, [](Desk& d, FuzzedDataProvider&) { d.commands.statistics.sortAscending(); }},
    {"Sort \\/", true,
     [](Desk& d, FuzzedDataProvider&) { d.commands.statistics.sortDescending(); }},
    {"Factors to Tape", false,
     [](Desk& d, FuzzedDataProvider&) { d.commands.divisors.factorsToTape(); }},
    {"Factors to Mem", true,
     [](Desk& d, FuzzedDataProvider&) { d.commands.divisors.factorsToMemory(); }},
    {"Copy", false, [](Desk& d, FuzzedDataProvider&) { d.commands.clipboard.copyDisplay(); }},
    {"Paste", false,
     [](Desk& d, FuzzedDataProvider&) {
       d.commands.clipboard.pasteDisplay();
       require(text::codePointCount(d.display.text()) <= ClipboardCommands::kLongestPaste,
               "a paste shows at most kLongestPaste characters", "Paste");
     }},
    {"a copy elsewhere", false,
     [](Desk& d, FuzzedDataProvider& in) { d.clipboard.setText(copiedText(in)); }},
    {"typing into the tape", false,
     [](Desk& d, FuzzedDataProvider& in) { d.tape.type(in.ConsumeRandomLengthString(64)); }},
};

// The entries and the selection, in one number.
std::size_t fingerprint(const EntryList& list) {
  std::size_t print = std::hash<int>{}(list.selection());
  for (const std::string& entry : list.entries()) {
    print = print * 1'000'003 ^ std::hash<std::string>{}(entry);
  }
  return print;
}

class MainWindowCase final : public FuzzedWindow {
 public:
  std::size_t commandCount() const override { return std::size(kCommands); }

  void run(std::size_t index, FuzzedDataProvider& input) override {
    const Command& command = kCommands[index];
    const EntryList& list = desk_.commands.memoryList;
    const std::size_t before = command.touchesList ? 0 : fingerprint(list);
    command.run(desk_, input);

    const Calculator& calculator = desk_.commands.calculator;
    require(calculator.currentIndex() == 0 || calculator.currentIndex() == 1,
            "the operand index is 0 or 1", command.name);
    for (int operand = 0; operand < 2; ++operand) {
      require(std::isfinite(valueOf(calculator.operand(operand))), "the operands are finite",
              command.name);
    }
    require(list.count() <= MemoryList::kCapacity, "the list keeps within its capacity",
            command.name);
    require(list.selection() >= MemoryList::kNoSelection && list.selection() < list.count(),
            "the selection lies within the list", command.name);
    if (!command.touchesList) {
      require(fingerprint(list) == before, "the list stays as it was", command.name);
    }
  }

 private:
  Desk desk_;
};

}  // namespace

std::unique_ptr<FuzzedWindow> openMainWindow() { return std::make_unique<MainWindowCase>(); }

}  // namespace tallyfern::fuzzing
