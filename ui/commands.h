#pragma once

#include "core/calculator.h"
#include "core/clipboard_commands.h"
#include "core/divisors.h"
#include "core/scientific.h"
#include "memory/list_statistics.h"
#include "memory/memory_commands.h"

namespace tallyfern {

// Every command of the main window, bound to its display, tape, memory list,
// clipboard and focus.
struct Commands {
  Commands(Display& display, Tape& tape, MemoryList& memoryList, Clipboard& systemClipboard,
           Focus& focus)
      : calculator(display, tape, focus),
        scientific(calculator, display, tape, focus),
        memory(memoryList, calculator, display, focus),
        statistics(memoryList, calculator, display, focus),
        divisors(calculator, tape, memoryList, focus),
        clipboard(calculator, display, systemClipboard, focus) {}

  Calculator calculator;
  ScientificCommands scientific;
  MemoryCommands memory;
  ListStatisticsCommands statistics;
  DivisorCommands divisors;
  ClipboardCommands clipboard;
};

}  // namespace tallyfern
