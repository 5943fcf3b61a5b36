#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/focus.h"
#include "memory/list_of_entries.h"

namespace tallyfern {

// The commands of the factoring window. The window keeps no state beyond
// its controls: the factoring list, and the texts of its boxes n, s, a, b
// and c, which each command is given as it reads them. Every command ends
// by giving the focus to the window's own focus sink.
//
// A command returns false when it refused, so the window can beep: a
// search it cannot finish, or a list that cannot take every entry. Entries
// go into a list all together or not at all.
class FactoringCommands {
 public:
  FactoringCommands(ListOfEntries& factorList, ListOfEntries& memoryList, Focus& focus);

  // Appends each pair of factors of n whose sum or difference is s: both
  // orders of a pair, an equal pair once. Refuses an n above 2^53.
  bool searchFactorPairs(std::string_view nText, std::string_view sText);

  // Appends the two real roots of a x^2 + b x + c, the + root first.
  bool addQuadraticRoots(std::string_view aText, std::string_view bText, std::string_view cText);

  // Append the selected entry, or every entry in order, to the memory list.
  // The selections of both lists stay as they were.
  bool copySelectedToMemory();
  bool copyAllToMemory();

  // Removes the selected entry, selecting none; nothing when none is selected.
  void removeSelected();
  void removeAll();

  // Done: the window hides, its focus sink holding the focus for its next showing.
  void done();

 private:
  bool appendToFactorList(const std::optional<std::vector<double>>& values);

  ListOfEntries& factorList_;
  ListOfEntries& memoryList_;
  Focus& focus_;
};

}  // namespace tallyfern
