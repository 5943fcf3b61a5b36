#pragma once

#include <optional>
#include <vector>

namespace tallyfern {

// The real roots of a x^2 + b x + c in double precision: with
// D = b^2 - 4 a c, first (-b + sqrt(D)) / (2 a), then (-b - sqrt(D)) / (2 a),
// even when the first is the smaller. A D of exactly 0 gives the double
// root -b / (2 a) twice, as the pair search lists an equal pair as two
// equal entries. An a equal to 0 gives no roots, whatever b and c are;
// so does a D below 0.
//
// Otherwise nothing (nullopt) when a coefficient, D or a root lies beyond
// the double range: the roots cannot be computed then.
std::optional<std::vector<double>> quadraticRoots(double a, double b, double c);

}  // namespace tallyfern
