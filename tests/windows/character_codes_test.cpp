#include "windows/character_codes.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "windows/code_page_1252.h"

namespace tallyfern {
namespace {

// glibc's own conversion between code page 1252 and UTF-8, as the oracle.
class Iconv {
 public:
  Iconv(const char* to, const char* from) : handle_(iconv_open(to, from)) {}
  ~Iconv() {
    if (valid()) iconv_close(handle_);
  }
  Iconv(const Iconv&) = delete;
  Iconv& operator=(const Iconv&) = delete;

  bool valid() const { return handle_ != reinterpret_cast<iconv_t>(-1); }

  // The converted text, or none when the converter refuses it.
  std::optional<std::string> operator()(std::string_view text) {
    std::string in(text);
    std::string out(16 + 4 * in.size(), '\0');
    char* inPointer = in.data();
    char* outPointer = out.data();
    std::size_t inLeft = in.size();
    std::size_t outLeft = out.size();
    iconv(handle_, nullptr, nullptr, nullptr, nullptr);
    if (iconv(handle_, &inPointer, &inLeft, &outPointer, &outLeft) ==
        static_cast<std::size_t>(-1)) {
      return std::nullopt;
    }
    out.resize(out.size() - outLeft);
    return out;
  }

 private:
  iconv_t handle_;
};

TEST(CharacterCodes, AgreeWithTheSystemsCodePage1252BothWays) {
  Iconv toUtf8("UTF-8", "CP1252");
  Iconv fromUtf8("CP1252", "UTF-8");
  ASSERT_TRUE(toUtf8.valid() && fromUtf8.valid());
  for (int code = 0; code <= 255; ++code) {
    const auto byte = static_cast<std::uint8_t>(code);
    const std::string character = characterOfCode(byte);
    EXPECT_EQ(codeOfCharacter(character), byte) << code;

    const auto expected = toUtf8(std::string(1, static_cast<char>(byte)));
    // The codes the page leaves unassigned are exactly those the oracle refuses.
    EXPECT_EQ(!expected.has_value(), codepage1252::isUnassigned(byte)) << code;
    if (!expected) continue;
    EXPECT_EQ(character, *expected) << code;
    EXPECT_EQ(fromUtf8(character), std::string(1, static_cast<char>(byte))) << code;
  }
}

// What the label shows is one visible character for every code: never a
// control character, a line break or nothing.
TEST(CharacterCodes, EveryCodeShowsAsOneVisibleCharacter) {
  Iconv toWide("WCHAR_T", "UTF-8");
  for (int code = 0; code <= 255; ++code) {
    const auto wide = toWide(shownCharacterOfCode(static_cast<std::uint8_t>(code)));
    ASSERT_TRUE(wide && wide->size() == sizeof(wchar_t)) << code;
    wchar_t c = 0;
    std::memcpy(&c, wide->data(), sizeof c);
    EXPECT_FALSE(c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0xAD) << code;
  }
  const struct {
    std::uint8_t code;
    const char* shown;
  } cases[] = {
      {0, "\u2400"},   {9, "\u2409"},   {10, "\u240A"},  {13, "\u240D"},   {31, "\u241F"},
      {127, "\u2421"}, {32, " "},       {65, "A"},       {0x81, "\uFFFD"}, {0x9D, "\uFFFD"},
      {128, "\u20AC"}, {160, "\u00A0"}, {173, "\u2010"}, {175, "\u00AF"},  {255, "\u00FF"},
  };
  for (const auto& c : cases) EXPECT_EQ(shownCharacterOfCode(c.code), c.shown) << int{c.code};
}

TEST(CharacterCodes, CodeTextRoundsHalvesToEvenAndKeepsTheLabelOutsideTheCodes) {
  const struct {
    const char* codeText;
    std::optional<std::string> shown;
  } cases[] = {
      {"000", "\u2400"},     {"65", "A"},        {"6", "\u2406"},          {"2.5", "\u2402"},
      {"3.5", "\u2404"},     {"-0.4", "\u2400"}, {"-.5", "\u2400"},        {"-0.6", std::nullopt},
      {"-1", std::nullopt},  {"254", "\u00FE"},  {"254.6", "\u00FF"},      {"255", std::nullopt},
      {"999", std::nullopt}, {"1e2", "d"},       {"", "\u2400"},           {"abc", "\u2400"},
      {"12x", "\u240C"},     {"128", "\u20AC"},  {"-1e999", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(characterForCodeText(c.codeText), c.shown) << c.codeText;
}

TEST(CharacterCodes, CharacterTextGivesTheCodeOfItsFirstCharacter) {
  const struct {
    const char* characterText;
    std::optional<std::string> code;
  } cases[] = {
      {"", std::nullopt},
      {"W", "87"},
      {"a", "97"},
      {"Wa", "87"},
      {"\t", "9"},
      {"\u20AC", "128"},  // €
      {"\u00E9", "233"},  // é
      {"\u00FF", "255"},  // ÿ
      {"\u0081", "129"},  // the control standing for an unassigned code
      {"?", "63"},
      {"\u3042", "63"},                // あ: not on the page
      {"\U0001F600", "63"},            // an emoji beyond the Basic Multilingual Plane
      {"\U0001F44D\U0001F3FD", "63"},  // an emoji with a skin tone
      {"\u2400", "63"},                // the picture of code 0 is not code 0
      {"\u0080", "63"},                // the C1 control at 128 is not the euro sign
      {"e\u0301", "101"},              // a decomposed é begins with e
      {"\x80", "63"},                  // malformed: a continuation byte first
      {"\xC3", "63"},                  // malformed: cut short
      {"\xC0\x80", "63"},              // malformed: overlong
      {"\xED\xA0\x80", "63"},          // malformed: a surrogate
  };
  for (const auto& c : cases) {
    EXPECT_EQ(codeForCharacterText(c.characterText), c.code) << c.characterText;
  }
}

}  // namespace
}  // namespace tallyfern
