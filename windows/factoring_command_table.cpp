/*
 * Binds each button role of the factoring window to a call on FactoringCommands, with flags that
 * tell the window what else to do. The window looks a row up by role and runs it with the box
 * texts, of which only the two searches read any.
 */
#include "windows/factoring_command_table.h"

#include "windows/find_by_role.h"

namespace tallyfern {
namespace {

using Boxes = FactoringBoxes;

}  // namespace

// The three flags are, in order, touchesMemoryList, hidesWindow and searches. The lambdas capture
// nothing, which lets them convert to the plain function pointers of the rows. Commands without a
// result return true, so they do not beep.
const std::array<FactoringCommand, 7> kFactoringCommands = {{
    {"factor-pairs",
     [](FactoringCommands& c, const Boxes& boxes) { return c.searchFactorPairs(boxes.n, boxes.s); },
     false, false, true},
    {"quadratic-roots",
     [](FactoringCommands& c, const Boxes& boxes) {
       return c.addQuadraticRoots(boxes.a, boxes.b, boxes.c);
     },
     false, false, true},
    {"copy-to-memory", [](FactoringCommands& c, const Boxes&) { return c.copySelectedToMemory(); },
     true, false, false},
    {"copy-all-to-memory", [](FactoringCommands& c, const Boxes&) { return c.copyAllToMemory(); },
     true, false, false},
    {"remove",
     [](FactoringCommands& c, const Boxes&) {
       c.removeSelected();
       return true;
     },
     false, false, false},
    {"remove-all",
     [](FactoringCommands& c, const Boxes&) {
       c.removeAll();
       return true;
     },
     false, false, false},
    {"done",
     [](FactoringCommands& c, const Boxes&) {
       c.done();
       return true;
     },
     false, true, false},
}};

const FactoringCommand* findFactoringCommand(std::string_view role) {
  return findByRole(kFactoringCommands, role);
}

}  // namespace tallyfern
