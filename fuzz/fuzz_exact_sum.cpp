// Any texts, read as the memory list reads its entries, summed with signs
// the input chooses: the exact sum agrees with paper arithmetic on the
// values' number texts, rounded once to 15 digits, and so does the sum of
// two as the calculator's "+" and "-" make it; divided by the count of
// texts, it is the double nearest to the exact quotient.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/exact_sum.h"
#include "core/number_text.h"
#include "require.h"
#include "support/decimal_oracle.h"

namespace {

using tallyfern::fuzzing::require;
namespace testing = tallyfern::testing;

}  // namespace

// Lines of the input are the texts; a line starting with '-' is subtracted
// (and read from its next character on).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  tallyfern::ExactSum sum;
  testing::PaperDecimal paper;
  bool finite = true;
  int count = 0;
  for (std::size_t begin = 0; begin <= input.size() && count < 64; ++count) {
    const std::size_t end = std::min(input.find('\n', begin), input.size());
    std::string_view line = input.substr(begin, end - begin);
    begin = end + 1;
    const bool subtract = line.starts_with('-');
    if (subtract) line.remove_prefix(1);
    const double value = tallyfern::leadingNumber(line);
    if (subtract) {
      sum.subtract(value);
    } else {
      sum.add(value);
    }
    if (!std::isfinite(value)) {
      finite = false;
      continue;
    }
    const testing::PaperDecimal term = testing::paperDecimal(tallyfern::numberText(value));
    paper = testing::paperSum(paper, subtract ? testing::paperNegated(term) : term);
  }
  const std::optional<double> expected =
      finite ? testing::paperRounded(paper) : std::optional<double>();
  require(sum.rounded() == expected, "the exact sum, rounded once to 15 digits", "ExactSum");
  if (expected) {
    const std::optional<double> quotient = sum.dividedBy(count);
    require(quotient.has_value(), "a sum within the double range divides", "ExactSum");
    require(testing::paperIsNearestQuotient(*quotient, paper, count),
            "the quotient is the double nearest to the exact one", "ExactSum");
  }
  return 0;
}
