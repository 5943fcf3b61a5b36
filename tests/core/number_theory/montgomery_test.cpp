#include "core/number_theory/montgomery.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace tallyfern {
namespace {

constexpr std::uint64_t kAllOnes = ~std::uint64_t{0};

TEST(HighProduct, CarriesEveryColumn) {
  EXPECT_EQ(highProduct(0, kAllOnes), 0u);
  EXPECT_EQ(highProduct(1, kAllOnes), 0u);
  EXPECT_EQ(highProduct(std::uint64_t{1} << 32, std::uint64_t{1} << 32), 1u);
  EXPECT_EQ(highProduct(kAllOnes, kAllOnes), kAllOnes - 1);
  EXPECT_EQ(highProduct(kAllOnes, 2), 1u);
  // Both middle products carry into the high half.
  EXPECT_EQ(highProduct(0xffff'ffff'0000'0001, 0x0000'0001'ffff'ffff), 0x1'ffff'fffd);
}

// (a + b) mod m for a and b below m, from the carry out of 64 bits.
std::uint64_t sumModulo(std::uint64_t a, std::uint64_t b, std::uint64_t m) {
  const std::uint64_t sum = a + b;
  return sum < a || sum >= m ? sum - m : sum;
}

// a * b mod m by doubling and adding.
std::uint64_t productByDoubling(std::uint64_t a, std::uint64_t b, std::uint64_t m) {
  const auto add = [m](std::uint64_t x, std::uint64_t y) { return sumModulo(x, y, m); };
  std::uint64_t product = 0;
  for (a %= m; b > 0; b >>= 1) {
    if (b & 1) product = add(product, a);
    a = add(a, a);
  }
  return product;
}

// Odd moduli from 3 to just below 2^64, where a sum of two residues no longer
// fits in 64 bits, with residues at both ends of their range.
TEST(MontgomeryModulus, MultipliesAndAddsModuloM) {
  std::mt19937_64 random(64);
  std::vector<std::uint64_t> moduli = {3,
                                       1'000'003,
                                       (std::uint64_t{1} << 53) - 111,
                                       (std::uint64_t{1} << 63) + 1,
                                       kAllOnes - 58,
                                       kAllOnes};
  for (int k = 0; k < 20; ++k) moduli.push_back(random() | 1);
  for (const std::uint64_t m : moduli) {
    const MontgomeryModulus modulus(m);
    std::vector<std::uint64_t> residues = {0, 1, 2, m - 2, m - 1};
    for (int k = 0; k < 20; ++k) residues.push_back(random() % m);
    for (const std::uint64_t a : residues) {
      for (const std::uint64_t b : residues) {
        const std::uint64_t inForm = modulus.multiply(modulus.toForm(a), modulus.toForm(b));
        // Multiplying by a plain 1 takes a value out of the form.
        ASSERT_EQ(modulus.multiply(inForm, 1), productByDoubling(a, b, m))
            << a << " * " << b << " mod " << m;
        ASSERT_EQ(modulus.multiply(modulus.add(modulus.toForm(a), modulus.toForm(b)), 1),
                  sumModulo(a, b, m))
            << a << " + " << b << " mod " << m;
      }
    }
  }
}

}  // namespace
}  // namespace tallyfern
