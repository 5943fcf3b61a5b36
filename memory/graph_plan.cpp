#include "memory/graph_plan.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "core/number_text.h"

namespace tallyfern {
namespace {

constexpr double kLargest = std::numeric_limits<double>::max();

// A set-up value as the window takes it: its number text read back as a
// single-precision number. Text beyond single precision rounds as a plain
// conversion would, to infinity or towards 0.
float asSingle(double value) {
  const std::string text = numberText(value);
  float single = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), single);
  if (error != std::errc() || end != text.data() + text.size()) return static_cast<float>(value);
  return single;
}

// A range the scale can take reads back as a positive, normal single.
bool fitsTheScale(double extent) { return std::isnormal(asSingle(extent)); }

}  // namespace

float GraphPlan::labelTop(float labelHeight) const {
  return asSingle(static_cast<double>(zeroLineY) - labelHeight);
}

GraphPlan planGraph(const ListOfEntries& list) {
  GraphPlan plan;
  plan.count = list.count();
  std::vector<double> values;
  values.reserve(static_cast<std::size_t>(plan.count));
  for (int i = 0; i < plan.count; ++i) {
    const double value = std::clamp(leadingNumber(list.entryText(i)), -kLargest, kLargest);
    values.push_back(value);
    plan.greatest = std::max(plan.greatest, value);
    plan.least = std::min(plan.least, value);
  }
  plan.greatestText = numberText(plan.greatest);
  plan.leastText = numberText(plan.least);
  plan.countText = numberText(static_cast<double>(plan.count));

  // top is the value on the top edge and height the range down to the
  // bottom edge, both in the units the window draws in.
  int exponent = 0;
  double top = 0.5;
  double height = 1;
  const double extent = plan.greatest - plan.least;  // infinite beyond the double range
  if (extent != 0) {
    if (!fitsTheScale(extent)) exponent = -std::ilogb(std::max(plan.greatest, -plan.least));
    top = std::ldexp(plan.greatest, exponent);
    height = top - std::ldexp(plan.least, exponent);
  }
  plan.scaleHeight = asSingle(height);
  plan.scaleWidth = plan.count > 1 ? asSingle(plan.count - 1) : 1;
  plan.zeroLineY = asSingle(top);

  plan.points.reserve(values.size() + 2);
  plan.points.push_back({0, static_cast<float>(top)});
  for (std::size_t i = 0; i < values.size(); ++i) {
    plan.points.push_back(
        {static_cast<float>(i), static_cast<float>(top - std::ldexp(values[i], exponent))});
  }
  if (plan.count == 1) plan.points.push_back({1, plan.points.back().y});
  return plan;
}

}  // namespace tallyfern
