/*
 * Works out the divisor texts of the current operand and sends them to the tape line by line or to
 * the memory list in one batch. Both paths end at the focus sink, even when the list refuses the
 * batch.
 */
#include "memory/divisor_commands.h"

#include <string>
#include <vector>

#include "core/number_theory/listed_divisors.h"

namespace tallyfern {

DivisorCommands::DivisorCommands(Calculator& calculator, Tape& tape, ListOfEntries& list,
                                 Focus& focus)
    : calculator_(calculator), tape_(tape), list_(list), focus_(focus) {}

void DivisorCommands::factorsToTape() {
  const std::vector<std::string> texts = divisorTexts(valueOf(calculator_.current()));
  for (const std::string& text : texts) tape_.MyPrint(text);
  if (!texts.empty()) tape_.MyPrint(kSeparatorLine);
  focus_.toFocusSink();
}

// With no divisors the list is not touched and the result is true, as nothing was refused.
bool DivisorCommands::factorsToMemory() {
  const std::vector<std::string> texts = divisorTexts(valueOf(calculator_.current()));
  // All or none: a partial list would pass for the complete one.
  const bool appended = texts.empty() || list_.appendAll(texts);
  focus_.toFocusSink();
  return appended;
}

}  // namespace tallyfern
