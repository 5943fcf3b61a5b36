/*
 * Applies the quadratic formula, with the checks ordered so that a known lack of roots wins over
 * "cannot be computed".
 */
#include "windows/quadratic_roots.h"

#include <cmath>

namespace tallyfern {

std::optional<std::vector<double>> quadraticRoots(double a, double b, double c) {
  if (a == 0) return std::vector<double>{};
  if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(c)) return std::nullopt;
  const double D = b * b - 4 * a * c;
  // A D that overflowed below the range is still below 0.
  if (D < 0) return std::vector<double>{};
  // Also catches NaN, which fails D < 0: when both products overflow, infinity minus infinity
  // gives it.
  if (!std::isfinite(D)) return std::nullopt;
  const double r1 = (-b + std::sqrt(D)) / (2 * a);
  const double r2 = (-b - std::sqrt(D)) / (2 * a);
  if (!std::isfinite(r1) || !std::isfinite(r2)) return std::nullopt;
  return std::vector<double>{r1, r2};
}

}  // namespace tallyfern
