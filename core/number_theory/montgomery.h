#pragma once

#include <cstdint>

namespace tallyfern {

// The high 64 bits of the 128-bit product a * b, from 32-bit halves, so that
// every target computes it alike, 32-bit ones included, without a 128-bit type.
constexpr std::uint64_t highProduct(std::uint64_t a, std::uint64_t b) {
  constexpr std::uint64_t kHalf = 0xffff'ffff;
  const std::uint64_t aLow = a & kHalf, aHigh = a >> 32;
  const std::uint64_t bLow = b & kHalf, bHigh = b >> 32;
  const std::uint64_t lowLow = aLow * bLow;
  const std::uint64_t highLow = aHigh * bLow;
  const std::uint64_t lowHigh = aLow * bHigh;
  // The middle column: neither sum can exceed 64 bits.
  const std::uint64_t middle = (lowLow >> 32) + (highLow & kHalf) + (lowHigh & kHalf);
  return aHigh * bHigh + (highLow >> 32) + (lowHigh >> 32) + (middle >> 32);
}

// Arithmetic modulo an odd m below 2^64 in Montgomery's form, where x stands
// for x * 2^64 mod m: a product then needs no division by m, only products
// and their high halves. The form is one to one, so equality, zero and the
// greatest common divisor with m of a difference read the same in it.
class MontgomeryModulus {
 public:
  explicit constexpr MontgomeryModulus(std::uint64_t m) : m_(m), inverse_(inverseOf(m)) {
    // 2^64 mod m, then doubled 64 times: 2^128 mod m.
    std::uint64_t r = (0 - m) % m;
    one_ = r;
    for (int k = 0; k < 64; ++k) r = add(r, r);
    rSquared_ = r;
  }

  constexpr std::uint64_t modulus() const { return m_; }
  constexpr std::uint64_t one() const { return one_; }
  // x, any value below m, in the form.
  constexpr std::uint64_t toForm(std::uint64_t x) const { return multiply(x, rSquared_); }

  // For a and b in the form (each below m): a * b, a + b, in the form.
  constexpr std::uint64_t multiply(std::uint64_t a, std::uint64_t b) const {
    return reduce(highProduct(a, b), a * b);
  }
  constexpr std::uint64_t add(std::uint64_t a, std::uint64_t b) const {
    return a >= m_ - b ? a - (m_ - b) : a + b;
  }

 private:
  // m^-1 modulo 2^64 by Newton's iteration: m is its own inverse modulo 8,
  // and each step doubles the bits that are right.
  static constexpr std::uint64_t inverseOf(std::uint64_t m) {
    std::uint64_t inverse = m;
    for (int k = 0; k < 5; ++k) inverse *= 2 - m * inverse;
    return inverse;
  }

  // (high * 2^64 + low) / 2^64 mod m, for a value below m * 2^64: the multiple
  // u * m with the same low half is taken away, which no sum can overflow.
  constexpr std::uint64_t reduce(std::uint64_t high, std::uint64_t low) const {
    const std::uint64_t u = low * inverse_;
    const std::uint64_t taken = highProduct(u, m_);
    return high >= taken ? high - taken : high + (m_ - taken);
  }

  std::uint64_t m_;
  std::uint64_t inverse_;
  std::uint64_t one_ = 0;
  std::uint64_t rSquared_ = 0;
};

}  // namespace tallyfern
