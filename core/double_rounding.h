#pragma once

#if defined(__i386__) && !defined(__SSE2_MATH__)
#include <fpu_control.h>
#define TALLYFERN_X87_MATH 1
#endif

namespace tallyfern {

// Every architecture but one computes in doubles. i386, whose baseline has no
// SSE2, computes in the x87 unit's 80-bit registers, with 64 bits where a
// double has 53 and a wider exponent, and the compiler (without
// -fexcess-precision=standard, which GCC 12 does not offer in C++) keeps a
// result there, unrounded, for as long as it likes: 2^53 + 1 stays 2^53 + 1,
// and 10^400 does not overflow. Two tools give the double other architectures
// give, where a comparison or a range check reads a result:

// x rounded to a double: stored through a volatile double, as the registers
// are when they spill. Enough where x is exact in 64 bits, as a sum of two
// whole numbers below 2^53 is, and for the exponent's range.
inline double roundedToDouble(double x) {
  volatile double held = x;
  return held;
}

// For its lifetime, the x87 unit rounds each result of + - * / and sqrt to a
// double's 53 bits at once, as SSE2 and the other architectures do, rather
// than to 64 bits and then again as it is stored, which gives another last
// bit for one in some 4,000 products, quotients or square roots. Elsewhere
// it does nothing. Not around calls to the maths library other than sqrt:
// i386's exp and pow count on the 64 bits. The exponent stays wide: use
// roundedToDouble() too.
class DoubleRounding {
 public:
  DoubleRounding() {
#ifdef TALLYFERN_X87_MATH
    _FPU_GETCW(before_);
    const fpu_control_t doubles = (before_ & ~_FPU_EXTENDED) | _FPU_DOUBLE;
    _FPU_SETCW(doubles);
#endif
  }
  ~DoubleRounding() {
#ifdef TALLYFERN_X87_MATH
    _FPU_SETCW(before_);
#endif
  }
  DoubleRounding(const DoubleRounding&) = delete;
  DoubleRounding& operator=(const DoubleRounding&) = delete;

#ifdef TALLYFERN_X87_MATH
 private:
  fpu_control_t before_;
#endif
};

}  // namespace tallyfern
