#pragma once

namespace tallyfern {

// x rounded to double precision, as every architecture holds a double. On
// i386 the x87 unit computes in 80-bit registers, with more bits and a wider
// exponent than a double, and the compiler (without -fexcess-precision=standard,
// which GCC 12 does not offer in C++) may keep a result there, unrounded, for
// as long as it likes: 2^53 + 1 stays 2^53 + 1, and 10^400 does not overflow.
// Storing through a volatile double rounds it. Used where a comparison or a
// range check reads a result whose rounding decides the outcome.
inline double rounded(double x) {
  volatile double held = x;
  return held;
}

}  // namespace tallyfern
