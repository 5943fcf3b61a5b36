#include "factoring_window_case.h"

#include <cmath>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "core/number_text.h"
#include "list_watch.h"
#include "require.h"
#include "support/fakes.h"
#include "typed_text.h"
#include "windows/factoring_command_table.h"
#include "windows/factoring_commands.h"

namespace tallyfern::fuzzing {
namespace {

struct Desk {
  EntryList factorList;
  EntryList memoryList;
  testing::FocusRecorder focus;
  FactoringCommands commands{factorList, memoryList, focus};
};

// What a command may do to the two lists. The window's own commands end
// with the focus on its focus sink; the others are the user's clicks in a
// list and the main window's changes to the memory list.
enum class Effect {
  Factors,       // appends pairs to the factoring list
  Roots,         // appends two roots or none to the factoring list
  CopySelected,  // appends the selected factoring entry to the memory list
  CopyAll,       // appends every factoring entry to the memory list
  Remove,        // removes the selected factoring entry
  RemoveAll,     // empties the factoring list
  Done,          // changes neither list
  FactorList,    // outside the window's commands: any change to the factoring list
  MemoryList,    // outside the window's commands: any change to the memory list
};

struct Command {
  const char* name;
  Effect effect;
  bool (*run)(Desk&, FuzzedDataProvider&);  // false: the command refused; nullptr for a button's
};

std::vector<std::string> filler(FuzzedDataProvider& in) {
  const int room = in.ConsumeIntegralInRange(0, 8);
  return std::vector<std::string>(ListOfEntries::kCapacity - room, numberText(room));
}

// s as the user types it, at times one that the pair 1 and n qualifies for,
// as a random s seldom does.
std::string sText(const std::string& nText, FuzzedDataProvider& in) {
  const double n = leadingNumber(nText);
  switch (in.ConsumeIntegralInRange(0, 3)) {
    case 0:
      return numberText(n + 1);
    case 1:
      return numberText(n - 1);
    default:
      return boxOrAnyText(in, 4);
  }
}

// The boxes' texts as the user types them.
FactoringBoxes typedBoxes(FuzzedDataProvider& in) {
  FactoringBoxes boxes;
  boxes.n = boxOrAnyText(in, 4);
  boxes.s = sText(boxes.n, in);
  boxes.a = boxOrAnyText(in, 5);
  boxes.b = boxOrAnyText(in, 5);
  boxes.c = boxOrAnyText(in, 5);
  return boxes;
}

// What each of the window's own commands may do to the lists.
Effect effectOf(std::string_view role) {
  if (role == "factor-pairs") return Effect::Factors;
  if (role == "quadratic-roots") return Effect::Roots;
  if (role == "copy-to-memory") return Effect::CopySelected;
  if (role == "copy-all-to-memory") return Effect::CopyAll;
  if (role == "remove") return Effect::Remove;
  if (role == "remove-all") return Effect::RemoveAll;
  return Effect::Done;
}

// What the user does besides clicking the window's buttons.
const Command kActions[] = {
    {"a click in the factoring list", Effect::FactorList,
     [](Desk& d, FuzzedDataProvider& in) {
       d.factorList.select(
           in.ConsumeIntegralInRange(ListOfEntries::kNoSelection, d.factorList.count() - 1));
       return true;
     }},
    {"closing the frame, then Factor in the main window", Effect::FactorList,
     [](Desk& d, FuzzedDataProvider&) {
       d.factorList.replaceAll({});
       return true;
     }},
    {"earlier searches", Effect::FactorList,
     [](Desk& d, FuzzedDataProvider& in) {
       const int pairs = in.ConsumeIntegralInRange(1, 8);
       for (int i = 1; i <= pairs; ++i)
         d.factorList.appendAll({numberText(i), numberText(pairs * i)});
       return true;
     }},
    // Many searches fill the factoring list; this one step stands for them.
    {"many earlier searches", Effect::FactorList,
     [](Desk& d, FuzzedDataProvider& in) {
       d.factorList.replaceAll(filler(in));
       return true;
     }},
    {"a click in the memory list", Effect::MemoryList,
     [](Desk& d, FuzzedDataProvider& in) {
       d.memoryList.select(
           in.ConsumeIntegralInRange(ListOfEntries::kNoSelection, d.memoryList.count() - 1));
       return true;
     }},
    {"Add in the main window", Effect::MemoryList,
     [](Desk& d, FuzzedDataProvider& in) { return d.memoryList.append(boxText(in, 8)); }},
    {"Remove All in the main window", Effect::MemoryList,
     [](Desk& d, FuzzedDataProvider&) {
       d.memoryList.replaceAll({});
       return true;
     }},
    {"a nearly full memory list", Effect::MemoryList,
     [](Desk& d, FuzzedDataProvider& in) {
       d.memoryList.replaceAll(filler(in));
       return true;
     }},
};

bool isWindowCommand(Effect effect) {
  return effect != Effect::FactorList && effect != Effect::MemoryList;
}

// Every command of the window's buttons, then the other actions.
class FactoringWindowCase final : public FuzzedWindow {
 public:
  std::size_t commandCount() const override {
    return kFactoringCommands.size() + std::size(kActions);
  }

  void run(std::size_t index, FuzzedDataProvider& input) override {
    const bool button = index < kFactoringCommands.size();
    const Command command = button ? Command{kFactoringCommands[index].role,
                                             effectOf(kFactoringCommands[index].role), nullptr}
                                   : kActions[index - kFactoringCommands.size()];
    const int factorSelection = desk_.factorList.selection();
    const int memoryRoom = ListOfEntries::kCapacity - desk_.memoryList.count();
    const int sinkCount = desk_.focus.sinkCount;
    factors_.clear();
    memory_.clear();
    const bool done = button ? kFactoringCommands[index].run(desk_.commands, typedBoxes(input))
                             : command.run(desk_, input);

    const char* name = command.name;
    for (const EntryList* list : {&desk_.factorList, &desk_.memoryList}) {
      require(list->count() <= ListOfEntries::kCapacity, "each list keeps within its capacity",
              name);
      require(list->selection() >= ListOfEntries::kNoSelection && list->selection() < list->count(),
              "each selection lies within its list", name);
    }
    if (isWindowCommand(command.effect)) {
      require(desk_.focus.sinkCount > sinkCount, "the focus sink takes the focus", name);
    }
    requireFactorListChange(command.effect, done, factorSelection, name);
    requireMemoryListChange(command.effect, done, factorSelection, memoryRoom, name);
    for (int i = factors_.countBefore; i < desk_.factorList.count(); ++i) {
      const std::string& entry = desk_.factorList.entries()[static_cast<std::size_t>(i)];
      const double value = leadingNumber(entry);
      require(std::isfinite(value) && numberText(value) == entry,
              "factoring entries are number texts", name);
    }
  }

 private:
  void requireFactorListChange(Effect effect, bool done, int selection, const char* name) const {
    const EntryList& list = desk_.factorList;
    switch (effect) {
      case Effect::Factors:
      case Effect::Roots:
        require(!factors_.otherChange, "a search only appends", name);
        require(done || factors_.appended == 0, "a refused search appends nothing", name);
        require(factors_.appended % 2 == 0, "entries come in pairs", name);
        require(effect == Effect::Factors || factors_.appended <= 2, "at most two roots", name);
        break;
      case Effect::Remove:
        require(list.selection() == ListOfEntries::kNoSelection, "Remove selects nothing", name);
        require(list.count() ==
                    factors_.countBefore - (selection == ListOfEntries::kNoSelection ? 0 : 1),
                "Remove takes the selected entry alone", name);
        break;
      case Effect::RemoveAll:
        require(list.count() == 0, "Remove All empties the list", name);
        break;
      case Effect::CopySelected:
      case Effect::CopyAll:
      case Effect::Done:
      case Effect::MemoryList:
        require(!factors_.otherChange && factors_.appended == 0,
                "the factoring list stays as it was", name);
        break;
      case Effect::FactorList:
        break;
    }
  }

  void requireMemoryListChange(Effect effect, bool done, int factorSelection, int room,
                               const char* name) const {
    if (effect == Effect::MemoryList) return;
    require(!memory_.otherChange, "the memory list changes only by appending", name);
    const EntryList& memory = desk_.memoryList;
    const EntryList& factors = desk_.factorList;
    if (effect == Effect::CopySelected) {
      const int wanted = factorSelection == ListOfEntries::kNoSelection ? 0 : 1;
      require(done == (wanted <= room), "Copy to Mem refuses only a full list", name);
      require(memory_.appended == (done ? wanted : 0), "Copy to Mem appends the selected entry",
              name);
      require(
          memory_.appended == 0 || memory.entries().back() == factors.entryText(factorSelection),
          "Copy to Mem appends the selected entry", name);
    } else if (effect == Effect::CopyAll) {
      require(done == (factors.count() <= room), "Copy All to Mem refuses only what cannot fit",
              name);
      require(memory_.appended == (done ? factors.count() : 0),
              "Copy All to Mem appends every entry or none", name);
      for (int i = 0; i < memory_.appended; ++i) {
        require(memory.entries()[static_cast<std::size_t>(memory_.countBefore + i)] ==
                    factors.entries()[static_cast<std::size_t>(i)],
                "Copy All to Mem appends the entries in order", name);
      }
    } else {
      require(memory_.appended == 0, "the memory list stays as it was", name);
    }
  }

  Desk desk_;
  ListWatch factors_{desk_.factorList};
  ListWatch memory_{desk_.memoryList};
};

}  // namespace

std::unique_ptr<FuzzedWindow> openFactoringWindow() {
  return std::make_unique<FactoringWindowCase>();
}

}  // namespace tallyfern::fuzzing
