#pragma once

#include <cstdint>

#include "core/calculator.h"
#include "core/display.h"
#include "core/focus.h"
#include "memory/list_of_entries.h"

namespace tallyfern {

// The main window's commands on the memory list: Add (its button and the key A
// on the focus sink), Remove, Remove All, Replace, Recall and the two moves.
// The display given here is the calculator's own.
//
// Add, the key A, Remove, Remove All and both moves end by sending the focus
// to the focus sink on every path; Replace and Recall leave it on the control
// that was used.
class MemoryCommands {
 public:
  MemoryCommands(ListOfEntries& list, Calculator& calculator, Display& display, Focus& focus);

  // Appends the display text as shown and selects it. When the list is full
  // nothing changes and the result is false, so the window can signal the
  // refusal.
  bool btnAdd_Click();

  // The focus sink's key handler: "a" or "A" runs Add; any other key is
  // ignored. False only when an Add was refused.
  bool focusSinkKeyPress(std::int16_t KeyAscii);

  // Removes the selected entry and selects the one that took its place (or
  // the new last one); with nothing selected removes the last entry.
  void btnRemove_Click();
  void removeAll();

  // Rewrites the selected entry as the number text of the current operand.
  void replaceSelected();

  // Shows the selected entry's text and takes its leading number as the
  // current operand (kept as it was when that number overflows). Does
  // nothing when no entry is selected.
  void recallSelected();

  // Swap the selected entry with its neighbour and keep it selected; lists of
  // fewer than three entries are never reordered.
  void moveUp();
  void moveDown();

 private:
  void swapEntries(int upper, int lower);

  ListOfEntries& list_;
  Calculator& calculator_;
  Display& display_;
  Focus& focus_;
};

}  // namespace tallyfern
