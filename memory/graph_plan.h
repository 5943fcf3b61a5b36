#pragma once

#include <string>
#include <vector>

#include "memory/list_of_entries.h"

namespace tallyfern {

// A point in the graph window's scale: x to the right, y downward from the
// top edge. The window takes coordinates as single-precision numbers.
struct GraphPoint {
  float x;
  float y;
  friend bool operator==(const GraphPoint&, const GraphPoint&) = default;
};

// What the Graph command draws: the memory list as a line graph in a scale
// whose origin is the top-left corner of the window and whose extents,
// scaleWidth and scaleHeight, reach to its right and bottom edges. Entry i
// stands at x = i and y = greatest - value; the greatest value lies on the
// top edge, the least on the bottom edge and 0 on the zero line.
//
// Where the window could not take that scale, the plan keeps the graph in
// sight with one of its own:
// - a single entry spreads over the whole width (scale width 1), so its
//   point shows as a flat line;
// - when every value is 0 there is no range: the zero line runs through the
//   middle (scale height 1), and the graph along it;
// - when the range lies beyond single precision (entries 1E+300 and
//   -1E+300, or 1E-300), every value is scaled by one power of two that
//   brings the range to between 1 and 4, which keeps the graph's shape.
// The labels always show the values themselves. An entry beyond the double
// range counts as the largest double of its sign.
struct GraphPlan {
  int count = 0;
  double greatest = 0;  // of 0 and every value
  double least = 0;     // of 0 and every value
  std::string greatestText;
  std::string leastText;
  std::string countText;

  float scaleWidth = 1;
  float scaleHeight = 1;
  float zeroLineY = 0;

  // The line runs from each point to the next: it starts at the left end of
  // the zero line and passes through the entries in list order.
  std::vector<GraphPoint> points;

  // The top of a label standing on the zero line, given its height in scale
  // units.
  float labelTop(float labelHeight) const;
};

GraphPlan planGraph(const ListOfEntries& list);

}  // namespace tallyfern
