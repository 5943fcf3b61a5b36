/*
 * Drives a memory list through random edits and checks the graph plan made from it. The edits sit
 * in a table of function pointers, and the index just past the table stands for Graph, which calls
 * planGraph and requires its scale, points, range and labels to agree with the list. The edits
 * check nothing themselves: they leave their result in the case's one list, so a plan is judged
 * after whatever edits came before it.
 */
#include "graph_window_case.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "core/number_text.h"
#include "memory/entry_list.h"
#include "memory/graph_plan.h"
#include "require.h"
#include "typed_text.h"

namespace tallyfern::fuzzing {
namespace {

// An entry as the memory list may hold it: the text of any double, of a
// value at the edges of the double and single ranges, or any text at all.
std::string entryText(FuzzedDataProvider& in) {
  // The single-range edges decide whether planGraph rescales: 3.4e38 still fits a single and
  // 3.5e38 does not, while 1e-38 and 1e-45 are too small to be normal singles.
  static constexpr double kEdges[] = {
      0,      1,       -1,     1e308,  -1e308,  1.7976931348623157e308,
      1e-300, -1e-300, 5e-324, 3.4e38, -3.4e38, 3.5e38,
      1e-38,  1e-45,   1e15,   1e-5,   0.1,     -2.5};
  switch (in.ConsumeIntegralInRange(0, 3)) {
    case 0:
      return numberText(in.PickValueInArray(kEdges));
    case 1:
      return numberText(in.ConsumeFloatingPoint<double>());
    case 2:
      return numberText(in.ConsumeIntegralInRange(-1000, 1000));
    default:
      return boxOrAnyText(in, 20);
  }
}

// The list must not be empty: the range would then be 0 to -1, and FuzzedDataProvider aborts on a
// minimum above its maximum. Replace and Remove check the count first.
int anEntry(const EntryList& list, FuzzedDataProvider& in) {
  return in.ConsumeIntegralInRange(0, list.count() - 1);
}

struct Command {
  const char* name;
  void (*run)(EntryList&, FuzzedDataProvider&);
};

const Command kCommands[] = {
    {"Add", [](EntryList& l, FuzzedDataProvider& in) { l.append(entryText(in)); }},
    {"Replace",
     [](EntryList& l, FuzzedDataProvider& in) {
       if (l.count() > 0) l.setEntryText(anEntry(l, in), entryText(in));
     }},
    {"Remove",
     [](EntryList& l, FuzzedDataProvider& in) {
       if (l.count() > 0) l.remove(anEntry(l, in));
     }},
    {"Remove All", [](EntryList& l, FuzzedDataProvider&) { l.replaceAll({}); }},
    {"a full list of a few values",
     [](EntryList& l, FuzzedDataProvider& in) {
       std::vector<std::string> values(in.ConsumeIntegralInRange(1, 4));
       for (std::string& value : values) value = entryText(in);
       // Fills the list to capacity from at most four texts, since 32,767 separate ones would use
       // up the input. With three values, entries 0 to 3 take values 0, 1, 2 and 0.
       std::vector<std::string> entries(ListOfEntries::kCapacity);
       for (std::size_t i = 0; i < entries.size(); ++i) entries[i] = values[i % values.size()];
       l.replaceAll(entries);
     }},
};

// NaN fails both comparisons, so a coordinate that is not a number counts as outside.
bool within(float value, float extent) { return value >= 0 && value <= extent; }

void requireSoundPlan(const EntryList& list, const char* name) {
  const GraphPlan plan = planGraph(list);
  require(plan.count == list.count(), "the plan counts every entry", name);
  require(std::isfinite(plan.scaleWidth) && plan.scaleWidth > 0 &&
              std::isfinite(plan.scaleHeight) && plan.scaleHeight > 0,
          "the scale is positive and finite", name);
  require(within(plan.zeroLineY, plan.scaleHeight), "the zero line lies in the scale", name);
  // The line starts on the zero line, and a single entry's runs on to the right edge.
  const std::size_t ends = list.count() == 1 ? 2 : 1;
  // An empty list gives 1 point, a single entry 3 and three entries 4.
  require(plan.points.size() == list.entries().size() + ends, "a point for each entry", name);
  for (const GraphPoint& point : plan.points) {
    require(within(point.x, plan.scaleWidth) && within(point.y, plan.scaleHeight),
            "every point lies in the scale", name);
  }

  require(plan.greatest >= 0 && plan.least <= 0, "the range holds 0", name);
  constexpr double kLargest = std::numeric_limits<double>::max();
  for (const std::string& entry : list.entries()) {
    // planGraph clamps the same way; without it, an entry read as infinity would lie above
    // plan.greatest.
    const double value = std::clamp(leadingNumber(entry), -kLargest, kLargest);
    require(value >= plan.least && value <= plan.greatest, "the range holds every entry", name);
  }
  require(plan.greatestText == numberText(plan.greatest) &&
              plan.leastText == numberText(plan.least) &&
              plan.countText == numberText(static_cast<double>(list.count())),
          "the labels show the greatest and least values and the count", name);
}

class GraphWindowCase final : public FuzzedWindow {
 public:
  // The list's edits, then Graph.
  std::size_t commandCount() const override { return std::size(kCommands) + 1; }

  void run(std::size_t index, FuzzedDataProvider& input) override {
    // The table holds five edits, so indexes 0 to 4 run those and 5 runs Graph.
    if (index == std::size(kCommands)) return requireSoundPlan(list_, "Graph");
    kCommands[index].run(list_, input);
  }

 private:
  EntryList list_;
};

}  // namespace

std::unique_ptr<FuzzedWindow> openGraphWindow() { return std::make_unique<GraphWindowCase>(); }

}  // namespace tallyfern::fuzzing
