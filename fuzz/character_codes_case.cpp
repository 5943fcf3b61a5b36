#include "character_codes_case.h"

#include <cmath>
#include <cstdint>
#include <iterator>
#include <map>
#include <string>

#include "core/number_text.h"
#include "core/text.h"
#include "require.h"
#include "support/character_codes_labels.h"
#include "typed_text.h"
#include "windows/character_codes.h"

namespace tallyfern::fuzzing {
namespace {

constexpr std::size_t kCodeBoxLimit = 3;
constexpr std::size_t kCharacterBoxLimit = 1;

// The boxes' texts and the two result labels, as the window opens.
struct Desk {
  std::string codeBox = "000";
  std::string characterBox = "W";
  testing::CharacterCodesLabels labels;
  bool codeBoxEdited = false;
  bool characterBoxEdited = false;

  void setCodeBox(const std::string& text) {
    if (text == codeBox) return;  // no edit, no conversion
    codeBox = text;
    codeBoxEdited = true;
    labels.codeBoxEdited(codeBox);
  }
  void setCharacterBox(const std::string& text) {
    if (text == characterBox) return;
    characterBox = text;
    characterBoxEdited = true;
    labels.characterBoxEdited(characterBox);
  }
};

// A character as typed: a digit, a character of the page or beyond it, or
// any byte at all.
std::string typedCharacter(FuzzedDataProvider& in) {
  static const char* const kTyped[] = {"0",
                                       "1",
                                       "2",
                                       "5",
                                       "9",
                                       ".",
                                       "-",
                                       "e",
                                       " ",
                                       "A",
                                       "W",
                                       "\xC3\xA9",
                                       "\xE2\x82\xAC",
                                       "\xE3\x81\x82",
                                       "\xF0\x9F\x98\x80",
                                       "\xC2\xAD",
                                       "\xC2\xA0"};
  if (in.ConsumeBool()) return in.PickValueInArray(kTyped);
  return std::string(1, static_cast<char>(in.ConsumeIntegral<unsigned char>()));
}

// An edit of a box holding at most `limit` characters, as the box allows
// it: typing into a full box is refused, and a paste, or a text set by an
// assistive tool, keeps the whole characters that fit.
std::string edited(const std::string& text, std::size_t limit, FuzzedDataProvider& in) {
  const std::size_t count = text::codePointCount(text);
  switch (in.ConsumeIntegralInRange(0, 5)) {
    case 0:  // typing at the end
      return count < limit ? text + typedCharacter(in) : text;
    case 1:  // selecting all, then typing
      return typedCharacter(in);
    case 2:  // backspace
      return text::withoutLastCodePoint(text);
    case 3:  // pasting at the end
    case 4:  // an assistive tool setting a text that begins with the box's own
      return text + std::string(text::firstCodePoints(anyText(in), limit - count));
    default:  // selecting all, then pasting
      return std::string(text::firstCodePoints(anyText(in), limit));
  }
}

struct Command {
  const char* name;
  void (*run)(Desk&, FuzzedDataProvider&);
};

const Command kCommands[] = {
    {"an edit of the code box",
     [](Desk& d, FuzzedDataProvider& in) { d.setCodeBox(edited(d.codeBox, kCodeBoxLimit, in)); }},
    {"an edit of the character box",
     [](Desk& d, FuzzedDataProvider& in) {
       d.setCharacterBox(edited(d.characterBox, kCharacterBoxLimit, in));
     }},
    {"OK, then Char", [](Desk&, FuzzedDataProvider&) {}},
    {"closing the frame, then Char", [](Desk& d, FuzzedDataProvider&) { d = Desk(); }},
};

// Every character the page has (each of one to three bytes), with its
// code: the page's table read the other way round from the conversions.
const std::map<std::string, int>& codesOfCharacters() {
  static const std::map<std::string, int> codes = [] {
    std::map<std::string, int> m;
    for (int code = 0; code <= 255; ++code)
      m[characterOfCode(static_cast<std::uint8_t>(code))] = code;
    return m;
  }();
  return codes;
}

class CharacterCodesCase final : public FuzzedWindow {
 public:
  std::size_t commandCount() const override { return std::size(kCommands); }

  void run(std::size_t index, FuzzedDataProvider& input) override {
    const Command& command = kCommands[index];
    command.run(desk_, input);
    const char* name = command.name;

    // The code box: its number, rounded half to even, picks the character.
    const double value = leadingNumber(desk_.codeBox);
    const double code = std::nearbyint(value);
    if (desk_.codeBoxEdited && value < 255 && code >= 0) {
      require(desk_.labels.characterShown == shownCharacterOfCode(static_cast<std::uint8_t>(code)),
              "the code box's code shows its character", name);
    }
    require(desk_.labels.characterShown.empty() ||
                text::codePointCount(desk_.labels.characterShown) == 1,
            "a code shows as one character", name);

    // The character box: a first character of the page shows its code, any
    // other first character, or a malformed text, 63.
    if (desk_.characterBoxEdited && !desk_.characterBox.empty()) {
      int expected = 63;
      for (std::size_t length = 1; length <= 3; ++length) {
        const auto found = codesOfCharacters().find(desk_.characterBox.substr(0, length));
        if (found != codesOfCharacters().end()) expected = found->second;
      }
      require(desk_.labels.codeShown == numberText(static_cast<double>(expected)),
              "the character box's character shows its code", name);
    }
    const double shownCode = leadingNumber(desk_.labels.codeShown);
    require(desk_.labels.codeShown.empty() ||
                (shownCode >= 0 && shownCode <= 255 && shownCode == std::floor(shownCode)),
            "codes run from 0 to 255", name);
  }

 private:
  Desk desk_;
};

}  // namespace

std::unique_ptr<FuzzedWindow> openCharacterCodesWindow() {
  return std::make_unique<CharacterCodesCase>();
}

}  // namespace tallyfern::fuzzing
