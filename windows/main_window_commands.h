#pragma once

#include "core/calculator.h"
#include "core/clipboard.h"
#include "core/clipboard_commands.h"
#include "core/display.h"
#include "core/focus.h"
#include "core/scientific.h"
#include "memory/divisor_commands.h"
#include "memory/entry_list.h"
#include "memory/list_statistics.h"
#include "memory/memory_commands.h"
#include "tape/tape.h"

namespace tallyfern {

// Every command of the main window, with the state they share: the
// calculator and the memory list's entries. The display, the tape, the
// clipboard and the focus belong to whoever shows them: the window's
// widgets, or in-memory stand-ins in the tests.
struct MainWindowCommands {
  MainWindowCommands(Display& display, Tape& tape, Clipboard& systemClipboard, Focus& focus);
  MainWindowCommands(const MainWindowCommands&) = delete;
  MainWindowCommands& operator=(const MainWindowCommands&) = delete;

  EntryList memoryList;
  Calculator calculator;
  ScientificCommands scientific;
  MemoryCommands memory;
  ListStatisticsCommands statistics;
  DivisorCommands divisors;
  ClipboardCommands clipboard;
};

}  // namespace tallyfern
