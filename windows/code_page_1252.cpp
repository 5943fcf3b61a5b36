#include "windows/code_page_1252.h"

#include <algorithm>
#include <array>

namespace tallyfern::codepage1252 {
namespace {

constexpr std::array<char32_t, 32> kCodes128To159 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 0x88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 0x98
};

constexpr std::array<char32_t, 256> makeTable() {
  std::array<char32_t, 256> table{};
  for (std::size_t code = 0; code < table.size(); ++code) table[code] = static_cast<char32_t>(code);
  std::copy(kCodes128To159.begin(), kCodes128To159.end(), table.begin() + 0x80);
  return table;
}

constexpr std::array<char32_t, 256> kTable = makeTable();

}  // namespace

char32_t characterOf(std::uint8_t code) { return kTable[code]; }

std::optional<std::uint8_t> codeOf(char32_t character) {
  const auto found = std::find(kTable.begin(), kTable.end(), character);
  if (found == kTable.end()) return std::nullopt;
  return static_cast<std::uint8_t>(found - kTable.begin());
}

// Among the typographic codes, the unassigned ones are those the table maps
// to the C1 control character of their own number.
bool isUnassigned(std::uint8_t code) { return code >= 0x80 && code < 0xA0 && kTable[code] == code; }

}  // namespace tallyfern::codepage1252
