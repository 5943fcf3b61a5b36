/*
 * Turns each memory command into calls on the list, the display and the calculator, which it holds
 * by reference and so must not outlive. Text flows from the display into the list on Add and back
 * again on Recall, while Replace takes the calculator's operand instead. Remove, Replace, Recall
 * and the moves work from the selected index, read before the list changes.
 */
#include "memory/memory_commands.h"

#include <string>

#include "core/number_text.h"

namespace tallyfern {

MemoryCommands::MemoryCommands(ListOfEntries& list, Calculator& calculator, Display& display,
                               Focus& focus)
    : list_(list), calculator_(calculator), display_(display), focus_(focus) {}

bool MemoryCommands::btnAdd_Click() {
  const bool added = list_.append(display_.text());
  if (added) list_.select(list_.count() - 1);
  focus_.toFocusSink();
  return added;
}

bool MemoryCommands::focusSinkKeyPress(std::int16_t KeyAscii) {
  if (KeyAscii == 'a' || KeyAscii == 'A') return btnAdd_Click();
  return true;
}

void MemoryCommands::btnRemove_Click() {
  const int count = list_.count();
  const int selected = list_.selection();
  if (count > 0 && selected != ListOfEntries::kNoSelection) {
    // Worked out from the count before the removal: of three entries, removing index 1 keeps 1,
    // where the old third entry lands, and removing index 2 gives 1.
    const int next = selected > count - 2 ? selected - 1 : selected;
    list_.remove(selected);
    list_.select(next);
  } else if (count > 0) {
    list_.remove(count - 1);
  }
  focus_.toFocusSink();
}

void MemoryCommands::removeAll() {
  if (list_.count() > 0) list_.replaceAll({});
  focus_.toFocusSink();
}

void MemoryCommands::replaceSelected() {
  const int selected = list_.selection();
  if (selected == ListOfEntries::kNoSelection) return;
  list_.setEntryText(selected, numberText(calculator_.current()));
}

void MemoryCommands::recallSelected() {
  const int selected = list_.selection();
  if (selected == ListOfEntries::kNoSelection) return;
  // The text must be shown first, because the operand is then read from the display.
  display_.setText(list_.entryText(selected));
  calculator_.readCurrentFromDisplay();
}

void MemoryCommands::moveUp() {
  const int selected = list_.selection();
  if (list_.count() > 2 && selected > 0) {
    swapEntries(selected - 1, selected);
    list_.select(selected - 1);
  }
  focus_.toFocusSink();
}

void MemoryCommands::moveDown() {
  const int selected = list_.selection();
  if (list_.count() > 2 && selected >= 0 && selected < list_.count() - 1) {
    swapEntries(selected, selected + 1);
    list_.select(selected + 1);
  }
  focus_.toFocusSink();
}

void MemoryCommands::swapEntries(int upper, int lower) {
  // A copy, as the next line overwrites the upper entry.
  const std::string upperText = list_.entryText(upper);
  list_.setEntryText(upper, list_.entryText(lower));
  list_.setEntryText(lower, upperText);
}

}  // namespace tallyfern
