// The factoring window's pair search and the character codes window's
// conversions on any text: never a crash nor a hang, the search finds what
// its literal loop finds wherever that loop is short enough to run, and
// every code reads back as itself.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/number_text.h"
#include "memory/entry_list.h"
#include "require.h"
#include "support/fakes.h"
#include "support/literal_algorithms.h"
#include "windows/character_codes.h"
#include "windows/factor_pairs.h"
#include "windows/factoring_commands.h"

namespace {

using tallyfern::fuzzing::require;
namespace testing = tallyfern::testing;

// Beyond these, the literal loop, or the loop that skips the candidates
// without a whole quotient, takes too long for a fuzzer's run.
constexpr double kLiteralLoopLimit = 1e5;
constexpr double kSkippingLoopLimit = 1e8;

std::vector<std::string> texts(const std::vector<double>& values) {
  std::vector<std::string> result;
  for (const double value : values) result.push_back(tallyfern::numberText(value));
  return result;
}

// The search as the window runs it, on the boxes' texts.
std::vector<std::string> search(const std::string& nText, const std::string& sText, bool& done) {
  tallyfern::EntryList factorList;
  tallyfern::EntryList memoryList;
  testing::FocusRecorder focus;
  tallyfern::FactoringCommands commands(factorList, memoryList, focus);
  done = commands.searchFactorPairs(nText, sText);
  require(memoryList.count() == 0, "the search leaves the memory list alone", "Factor");
  return factorList.entries();
}

// Pairs found among the divisors of n, for large n: each is a whole pair
// with product n and sum or difference s, in ascending order of i.
void requirePairsOf(double n, double s, const std::vector<double>& pairs) {
  double lastI = 0;
  for (std::size_t k = 0; k + 1 < pairs.size(); k += 2) {
    const double i = pairs[k], q = pairs[k + 1];
    require(i > lastI && i == std::floor(i) && q == std::floor(q) && q == n / i,
            "pairs are whole factors in order", "factorPairs");
    require(s == std::fabs(i + q) || s == std::fabs(i - q), "pairs qualify for s", "factorPairs");
    lastI = i;
  }
}

void checkSearch(const std::string& nText, const std::string& sText, FuzzedDataProvider& input) {
  const double n = tallyfern::leadingNumber(nText);
  bool done = false;
  const std::vector<std::string> found = search(nText, sText, done);
  if (!(n <= tallyfern::kLargestFactoredNumber)) {
    require(!done && found.empty(), "an n beyond 2^53 is refused", "Factor");
    return;
  }
  require(done && found.size() % 2 == 0, "a search within 2^53 answers in pairs", "Factor");
  if (n > kSkippingLoopLimit) {
    requirePairsOf(n, tallyfern::leadingNumber(sText),
                   *tallyfern::factorPairs(n, tallyfern::leadingNumber(sText)));
    return;
  }

  const std::vector<testing::WholeQuotient> candidates = n <= kLiteralLoopLimit
                                                             ? testing::literalWholeQuotients(n)
                                                             : testing::skippingWholeQuotients(n);
  require(found == texts(testing::qualifyingPairs(candidates, tallyfern::leadingNumber(sText))),
          "the search finds what the loop finds", "Factor");
  // An s that some pair qualifies for, since a random s seldom does.
  if (candidates.empty()) return;
  const auto& [i, q] =
      candidates[input.ConsumeIntegralInRange<std::size_t>(0, candidates.size() - 1)];
  const std::string s = tallyfern::numberText(input.ConsumeBool() ? i + q : std::fabs(i - q));
  require(search(nText, s, done) ==
              texts(testing::qualifyingPairs(candidates, tallyfern::leadingNumber(s))),
          "the search finds what the loop finds for a qualifying s", "Factor");
}

void checkCharacterCodes(const std::string& text) {
  const double value = tallyfern::leadingNumber(text);
  const double rounded = std::nearbyint(value);  // halves to even
  const auto shown = tallyfern::characterForCodeText(text);
  require(shown.has_value() == (value < 255 && rounded >= 0),
          "a character for the values below 255 that round to a code", "characterForCodeText");
  if (shown) {
    require(*shown == tallyfern::shownCharacterOfCode(static_cast<std::uint8_t>(rounded)),
            "the character of the rounded code", "characterForCodeText");
  }
  const auto code = tallyfern::codeForCharacterText(text);
  require(code.has_value() == !text.empty(), "a code for every character", "codeForCharacterText");
  if (code) {
    const double read = tallyfern::leadingNumber(*code);
    require(read >= 0 && read <= 255 && read == std::floor(read) &&
                *code == tallyfern::numberText(read),
            "codes run from 0 to 255", "codeForCharacterText");
  }
  // Whatever follows it, a character of the page reads back as its code.
  for (int c = 0; c <= 255; ++c) {
    const std::string character = tallyfern::characterOfCode(static_cast<std::uint8_t>(c));
    require(tallyfern::codeForCharacterText(character + text) ==
                tallyfern::numberText(static_cast<double>(c)),
            "each code's character reads back as the code", "codeForCharacterText");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const std::string nText = input.ConsumeRandomLengthString(64);
  const std::string sText = input.ConsumeRandomLengthString(64);
  checkSearch(nText, sText, input);
  checkCharacterCodes(input.ConsumeRemainingBytesAsString());
  checkCharacterCodes(nText);
  return 0;
}
