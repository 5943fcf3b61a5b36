/*
 * Turns lists of entry texts into graph plans and checks their labels, scale and line. The plan
 * reads a number from each entry, widens the range to include zero and places the points with y
 * growing downwards from the greatest value. Expected points are fractions of the scale, so the
 * same check works for ordinary values and for ranges that single precision cannot hold.
 */
#include "memory/graph_plan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "memory/entry_list.h"

namespace tallyfern {
namespace {

// One list with its expected plan. In shape, y is 0 at the greatest value and 1 at the least, and
// the first point is the start on the zero line, so there is one point more than entries, or two
// more for a single entry.
struct Graph {
  const char* name;
  std::vector<std::string> entries;
  const char* greatest;
  const char* least;
  const char* count;
  float scaleWidth;
  std::optional<float> scaleHeight;  // none where the plan scales the values itself
  float zeroLine;                    // as a fraction of the scale height
  std::vector<GraphPoint> shape;     // the points as fractions of the scale extents
  friend std::ostream& operator<<(std::ostream& out, const Graph& g) { return out << g.name; }
};

class GraphPlanOf : public ::testing::TestWithParam<Graph> {};

TEST_P(GraphPlanOf, LabelsScaleAndLine) {
  const Graph& expected = GetParam();
  const GraphPlan plan = planGraph(EntryList(expected.entries));

  EXPECT_EQ(plan.greatestText, expected.greatest);
  EXPECT_EQ(plan.leastText, expected.least);
  EXPECT_EQ(plan.countText, expected.count);
  EXPECT_EQ(plan.scaleWidth, expected.scaleWidth);
  if (expected.scaleHeight) {
    EXPECT_EQ(plan.scaleHeight, *expected.scaleHeight);
  }

  // Whatever the values, the window gets a scale it can take and a line
  // that stays inside it.
  ASSERT_TRUE(std::isnormal(plan.scaleHeight) && plan.scaleHeight > 0) << plan.scaleHeight;
  EXPECT_NEAR(plan.zeroLineY / plan.scaleHeight, expected.zeroLine, 1e-6);
  ASSERT_EQ(plan.points.size(), expected.shape.size());
  for (std::size_t i = 0; i < plan.points.size(); ++i) {
    const GraphPoint& point = plan.points[i];
    ASSERT_TRUE(std::isfinite(point.x) && std::isfinite(point.y)) << "point " << i;
    EXPECT_NEAR(point.x / plan.scaleWidth, expected.shape[i].x, 1e-6) << "point " << i;
    EXPECT_NEAR(point.y / plan.scaleHeight, expected.shape[i].y, 1e-6) << "point " << i;
  }
}

// Rounded in single precision, which the tolerance of 1e-6 covers.
constexpr float kThird = 1.0f / 3;

// For 3, -2, 5 the range is 7, so zero lies 5/7 down, 3 lies (5 - 3)/7 = 2/7 down, -2 at the
// bottom and 5 at the top. The width is one less than the number of entries, but at least 1. 3E+38
// and -3E+38 each fit a float, yet their range of 6E+38 does not, so that plan may choose its own
// height. 1E+999 is held at the greatest double, beside which -5 lies on the zero line within the
// tolerance.
INSTANTIATE_TEST_SUITE_P(
    Entries, GraphPlanOf,
    ::testing::Values(
        Graph{"RisingFallingRising",
              {"3", "-2", "5"},
              "5",
              "-2",
              "3",
              2,
              7,
              5.0f / 7,
              {{0, 5.0f / 7}, {0, 2.0f / 7}, {0.5f, 1}, {1, 0}}},
        Graph{"AllPositiveZeroOnTheBottomEdge",
              {"2", "4"},
              "4",
              "0",
              "2",
              1,
              4,
              1,
              {{0, 1}, {0, 0.5f}, {1, 0}}},
        Graph{"AllNegativeZeroOnTheTopEdge",
              {"-1", "-3"},
              "0",
              "-3",
              "2",
              1,
              3,
              0,
              {{0, 0}, {0, kThird}, {1, 1}}},
        Graph{"TextsWithoutANumberStandAtZero",
              {"Error", "2", "", "0.50"},
              "2",
              "0",
              "4",
              3,
              2,
              1,
              {{0, 1}, {0, 1}, {kThird, 0}, {2 * kThird, 1}, {1, 0.75f}}},
        // A single entry spreads over the whole width.
        Graph{"LonePositiveEntry", {"5"}, "5", "0", "1", 1, 5, 1, {{0, 1}, {0, 0}, {1, 0}}},
        Graph{
            "LoneNegativeEntry", {"-0.5"}, "0", "-0.5", "1", 1, 0.5f, 0, {{0, 0}, {0, 1}, {1, 1}}},
        // Without a range the zero line runs through the middle.
        Graph{"EveryValueZero",
              {"0", "Error", "-0"},
              "0",
              "0",
              "3",
              2,
              1,
              0.5f,
              {{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {1, 0.5f}}},
        Graph{"LoneZero", {"0"}, "0", "0", "1", 1, 1, 0.5f, {{0, 0.5f}, {0, 0.5f}, {1, 0.5f}}},
        // Ranges beyond single precision keep their shape.
        Graph{"ValuesBeyondSinglePrecision",
              {"1E+300", "-1E+300"},
              "1E+300",
              "-1E+300",
              "2",
              1,
              std::nullopt,
              0.5f,
              {{0, 0.5f}, {0, 0}, {1, 1}}},
        Graph{"OnlyTheRangeBeyondSinglePrecision",
              {"3E+38", "-3E+38"},
              "3E+38",
              "-3E+38",
              "2",
              1,
              std::nullopt,
              0.5f,
              {{0, 0.5f}, {0, 0}, {1, 1}}},
        Graph{"RangeBelowSinglePrecision",
              {"1E-300", "2E-300"},
              "2E-300",
              "0",
              "2",
              1,
              std::nullopt,
              1,
              {{0, 1}, {0, 0.5f}, {1, 0}}},
        Graph{"EntryBeyondTheDoubleRange",
              {"1E+999", "-5"},
              "1.79769313486231E+308",
              "-5",
              "2",
              1,
              std::nullopt,
              1,
              {{0, 1}, {0, 0}, {1, 1}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GraphPlan, LabelsStandOnTheZeroLineInScaleUnits) {
  // The zero line is at 5 in a scale of 7, and a label 0.7 high that stands on it has its top at 5
  // - 0.7 = 4.3.
  EXPECT_EQ(planGraph(EntryList({"3", "-2", "5"})).labelTop(0.7f), 4.3f);
  // With the zero line on the top edge they stand above it, out of sight.
  EXPECT_EQ(planGraph(EntryList({"-1", "-3"})).labelTop(0.25f), -0.25f);
}

}  // namespace
}  // namespace tallyfern
