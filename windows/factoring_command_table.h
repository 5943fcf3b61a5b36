#pragma once

#include <array>
#include <string>
#include <string_view>

#include "windows/factoring_commands.h"

namespace tallyfern {

// The texts of the factoring window's boxes as a command reads them.
struct FactoringBoxes {
  std::string n, s;     // the factor pairs' number and their sum or difference
  std::string a, b, c;  // the quadratic's coefficients
};

// One command a button of the factoring window runs, named by its role.
// run returns false when the command is refused, and the window beeps.
struct FactoringCommand {
  const char* role;
  bool (*run)(FactoringCommands&, const FactoringBoxes&);
  bool touchesMemoryList;  // may append to the memory list
  bool hidesWindow;        // Done: the window hides once the focus is on its sink
  bool searches;           // adds what it finds to the window's list, and says when it finds none
};

extern const std::array<FactoringCommand, 7> kFactoringCommands;

// The command of the given role; nullptr when there is none.
const FactoringCommand* findFactoringCommand(std::string_view role);

}  // namespace tallyfern
