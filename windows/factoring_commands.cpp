/*
 * Carries out the factoring window's commands on its list and on the memory list. Box texts are
 * parsed to numbers, the searches return values or none, and appendToFactorList turns these into
 * entries. Each command does its list work first, moves the focus to the sink whether or not it
 * succeeded, and only then returns its result.
 */
#include "windows/factoring_commands.h"

#include <optional>
#include <string>
#include <vector>

#include "core/number_text.h"
#include "windows/factor_pairs.h"
#include "windows/quadratic_roots.h"

namespace tallyfern {

FactoringCommands::FactoringCommands(ListOfEntries& factorList, ListOfEntries& memoryList,
                                     Focus& focus)
    : factorList_(factorList), memoryList_(memoryList), focus_(focus) {}

bool FactoringCommands::searchFactorPairs(std::string_view nText, std::string_view sText) {
  // With n = 12 and s = 7 the divisors 3 and 4 match, so the entries 3, 4, 4, 3 are appended.
  const bool appended = appendToFactorList(factorPairs(leadingNumber(nText), leadingNumber(sText)));
  focus_.toFocusSink();
  return appended;
}

bool FactoringCommands::addQuadraticRoots(std::string_view aText, std::string_view bText,
                                          std::string_view cText) {
  const bool appended = appendToFactorList(
      quadraticRoots(leadingNumber(aText), leadingNumber(bText), leadingNumber(cText)));
  focus_.toFocusSink();
  return appended;
}

bool FactoringCommands::copySelectedToMemory() {
  const int selected = factorList_.selection();
  // With nothing selected the test stops before the memory list is touched and counts as success,
  // so the window does not beep.
  const bool appended = selected == ListOfEntries::kNoSelection ||
                        memoryList_.append(factorList_.entryText(selected));
  focus_.toFocusSink();
  return appended;
}

bool FactoringCommands::copyAllToMemory() {
  // The texts are gathered first and handed over in one call, because appending them singly could
  // leave part of them in the memory list when it refuses one.
  std::vector<std::string> texts;
  texts.reserve(static_cast<std::size_t>(factorList_.count()));
  for (int index = 0; index < factorList_.count(); ++index)
    texts.push_back(factorList_.entryText(index));
  const bool appended = memoryList_.appendAll(texts);
  focus_.toFocusSink();
  return appended;
}

void FactoringCommands::removeSelected() {
  const int selected = factorList_.selection();
  if (selected != ListOfEntries::kNoSelection) factorList_.remove(selected);
  focus_.toFocusSink();
}

void FactoringCommands::removeAll() {
  if (factorList_.count() > 0) factorList_.replaceAll({});
  focus_.toFocusSink();
}

// None means the search was refused and gives false. An empty result is not a refusal: it goes on
// to appendAll with no entries.
bool FactoringCommands::appendToFactorList(const std::optional<std::vector<double>>& values) {
  if (!values) return false;
  std::vector<std::string> texts;
  texts.reserve(values->size());
  for (const double value : *values) texts.push_back(numberText(value));
  return factorList_.appendAll(texts);
}

void FactoringCommands::done() { focus_.toFocusSink(); }

}  // namespace tallyfern
