#include "windows/quadratic_roots.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <utility>
#include <vector>

namespace tallyfern {
namespace {

using Roots = std::optional<std::vector<double>>;
// Solved, and no real root.
const Roots kNoRoots{std::in_place};

struct Quadratic {
  double a, b, c;
  Roots roots;
  friend std::ostream& operator<<(std::ostream& out, const Quadratic& q) {
    return out << q.a << " x^2 + " << q.b << " x + " << q.c;
  }
};

class QuadraticRoots : public ::testing::TestWithParam<Quadratic> {};

TEST_P(QuadraticRoots, ComeWithThePlusRootFirst) {
  const Quadratic& q = GetParam();
  EXPECT_EQ(quadraticRoots(q.a, q.b, q.c), q.roots);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, QuadraticRoots,
    ::testing::Values(
        Quadratic{1, -5, 6, {{3, 2}}},
        Quadratic{-1, 0, 4, {{-2, 2}}},  // the + root is the smaller one here
        Quadratic{2, 0, -8, {{2, -2}}},
        Quadratic{1, 0, -2, {{std::sqrt(2.0), -std::sqrt(2.0)}}},
        // A discriminant of exactly 0: the double root, twice.
        Quadratic{1, 2, 1, {{-1, -1}}},
        Quadratic{4, -4, 1, {{0.5, 0.5}}},
        Quadratic{1, 0, 0, {{0, 0}}},
        // No real roots, or no quadratic at all.
        Quadratic{1, 0, 1, kNoRoots},
        Quadratic{1, 1, 1, kNoRoots},
        Quadratic{0, 0, 0, kNoRoots},
        Quadratic{0, 5, 3, kNoRoots},
        Quadratic{0, INFINITY, 3, kNoRoots},
        // 4 a c overflows upwards, so D is certainly below 0.
        Quadratic{1e200, 0, 1e200, kNoRoots},
        // Both products overflow; D = -3e400, below 0 all the same.
        Quadratic{1e200, 1e200, 1e200, kNoRoots},
        Quadratic{-1e200, 1e200, -1e200, kNoRoots},
        // b^2 = 6197862203493587^2 rounds up to a double; rounded to 64 bits first, then to
        // 53, it would come out one unit lower, and D = 2^52 would be 0.
        Quadratic{1, 6197862203493587, 0x1.e4d8b310407b0p+102,
                  {{-3098931068192361.5, -3098931135301225.5}}},
        // Both overflow, but D = 2^974 lies within the range, and so do the roots.
        Quadratic{0x1p511, 0x1p512 + 0x1p461, 0x1p511,
                  {{-1 - 0x1p-51 + 0x1p-25, -1 - 0x1p-51 - 0x1p-25}}},
        // Beyond the double range: a coefficient, D, or a root.
        Quadratic{INFINITY, 1, 1, std::nullopt},
        Quadratic{1, -INFINITY, 1, std::nullopt},
        Quadratic{1, 1e200, 1, std::nullopt},
        Quadratic{1e200, 1e200, -1e200, std::nullopt},
        Quadratic{1e-300, 1e10, 0, std::nullopt}));
// clang-format on

}  // namespace
}  // namespace tallyfern
