#include "windows/quadratic_roots.h"

#include <algorithm>
#include <cmath>

#include "core/double_rounding.h"

namespace tallyfern {
namespace {

// b^2 - 4 a c, each step rounded to a double (core/double_rounding.h).
double discriminant(double a, double b, double c) {
  return roundedToDouble(roundedToDouble(b * b) - roundedToDouble(roundedToDouble(4 * a) * c));
}

// D for finite a, b and c. Where both products overflow, their difference is
// no number (infinity minus infinity), though D's sign is known and D itself
// may lie within the range: the coefficients are scaled by the power of two
// that brings the largest near 1, which changes no digit of them, and D is
// scaled back. So 1e200 x^2 + 1e200 x + 1e200 has a D below 0.
double scaledDiscriminant(double a, double b, double c) {
  const double D = discriminant(a, b, c);
  if (!std::isnan(D)) return D;
  const int exponent = std::ilogb(std::max({std::fabs(a), std::fabs(b), std::fabs(c)}));
  const auto scaled = [exponent](double x) { return std::ldexp(x, -exponent); };
  return roundedToDouble(std::ldexp(discriminant(scaled(a), scaled(b), scaled(c)), 2 * exponent));
}

double root(double a, double b, double sqrtD) {
  return roundedToDouble(roundedToDouble(-b + sqrtD) / roundedToDouble(2 * a));
}

}  // namespace

std::optional<std::vector<double>> quadraticRoots(double a, double b, double c) {
  if (a == 0) return std::vector<double>{};
  if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(c)) return std::nullopt;
  const DoubleRounding doubles;
  const double D = scaledDiscriminant(a, b, c);
  if (D < 0) return std::vector<double>{};
  if (!std::isfinite(D)) return std::nullopt;
  const double sqrtD = roundedToDouble(std::sqrt(D));
  const double r1 = root(a, b, sqrtD);
  const double r2 = root(a, b, -sqrtD);
  if (!std::isfinite(r1) || !std::isfinite(r2)) return std::nullopt;
  return std::vector<double>{r1, r2};
}

}  // namespace tallyfern
