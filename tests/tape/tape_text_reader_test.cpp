/*
 * Feeds bytes to a TapeTextReader with take, in pieces of various sizes, and checks what finish
 * returns: the tape's text with CR LF breaks, or the first fault and its offset. The cases cover
 * line ends, byte-order marks, broken UTF-8 and the limits on line length, total size and number
 * of lines. The last tests read from the middle of a file, where the first character and line may
 * be cut, or stop before its end.
 */
#include "tape/tape_text_reader.h"

#include <gtest/gtest.h>

#include <string>

#include "tape/tape.h"
#include "tape/tape_buffer.h"
#include "tape/tape_file.h"

namespace tallyfern {
namespace {

constexpr TapeLimits kRoomy{10'000, 300'000, 200'000};

// The bytes given in pieces of `piece` bytes: a character or a CR LF may be split between two.
std::variant<ReadTape, NotText> readInPieces(std::string_view bytes, std::size_t piece,
                                             TapeLimits limits = kRoomy) {
  TapeTextReader reader(limits);
  // substr shortens the last piece to what is left. The result of take is not looked at, so pieces
  // keep coming after a refusal and finish must still report the first fault.
  for (std::size_t at = 0; at < bytes.size(); at += piece) reader.take(bytes.substr(at, piece));
  return reader.finish();
}

ReadTape readText(std::string_view bytes, TapeLimits limits = kRoomy) {
  // A piece longer than the text hands it over in a single take; an empty text goes straight to
  // finish.
  auto read = readInPieces(bytes, bytes.size() + 1, limits);
  EXPECT_TRUE(std::holds_alternative<ReadTape>(read)) << bytes;
  return std::holds_alternative<ReadTape>(read) ? std::get<ReadTape>(read) : ReadTape{};
}

struct TextCase {
  const char* name;
  std::string file;
  std::string tape;  // as the tape holds it: each line ended by CR LF
};

class ReadingText : public testing::TestWithParam<TextCase> {};

// However the bytes arrive.
TEST_P(ReadingText, GivesTheTapesLines) {
  // In pieces of 2, "1\r\n2\r\n" arrives as "1\r", "\n2" and "\r\n": the line feed opening the
  // second piece belongs to the CR before it and must not end another line.
  for (const std::size_t piece :
       {std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{64}}) {
    const auto read = readInPieces(GetParam().file, piece);
    ASSERT_TRUE(std::holds_alternative<ReadTape>(read)) << "in pieces of " << piece;
    EXPECT_EQ(std::get<ReadTape>(read).text, GetParam().tape) << "in pieces of " << piece;
  }
}

const std::string kRule(kSeparatorLine);

// CR LF is one break, but LF CR is two, which is why mixed_ends has an empty line between 4 and 5.
// The byte-order mark before a digit is written in octal, as a hexadecimal escape would take the
// digit in.
INSTANTIATE_TEST_SUITE_P(
    Files, ReadingText,
    testing::Values(
        TextCase{"empty", "", ""},
        TextCase{"saved_tape", "12 + 3\n" + kRule + "\n15\n", "12 + 3\r\n" + kRule + "\r\n15\r\n"},
        TextCase{"crlf_ends", "1\r\n2\r\n", "1\r\n2\r\n"},
        TextCase{"cr_ends", "1\r2\r\r3", "1\r\n2\r\n\r\n3\r\n"},
        TextCase{"mixed_ends", "1\r\n2\n3\r4\n\r5", "1\r\n2\r\n3\r\n4\r\n\r\n5\r\n"},
        TextCase{"unicode_separators", "1\u20282\u20293\n", "1\r\n2\r\n3\r\n"},
        TextCase{"last_line_gets_a_break", "note", "note\r\n"},
        TextCase{"empty_lines_kept", "\n\n1\n\n", "\r\n\r\n1\r\n\r\n"},
        TextCase{"byte_order_mark_dropped", "\357\273\2771\n", "1\r\n"},
        TextCase{"later_byte_order_mark_kept", "1\xEF\xBB\xBF\n", "1\xEF\xBB\xBF\r\n"},
        TextCase{"only_a_byte_order_mark", "\xEF\xBB\xBF", ""},
        TextCase{"accents_emoji_tabs_controls", "caf\u00E9 \u20AC \U0001F600\t\x1B\n",
                 "caf\u00E9 \u20AC \U0001F600\t\x1B\r\n"},
        TextCase{"highest_characters", "\u07FF\uFFFF\U0010FFFF\n", "\u07FF\uFFFF\U0010FFFF\r\n"}),
    [](const testing::TestParamInfo<TextCase>& info) { return info.param.name; });

// A tape saved, opened and saved again gives the same bytes.
TEST(ReadingText, ASavedTapeReadsBackAsItWasSaved) {
  TapeBuffer tape;
  tape.MyPrint("12 + 3");
  tape.MyPrint(kSeparatorLine);
  tape.MyPrint("15");
  tape.MyPrint("caf\u00E9 \u00FCber \U0001F600");
  // Exactly the longest line kRoomy allows, so it comes back uncut.
  tape.MyPrint(std::string(10'000, '9'));
  tape.type("a last line the user left without its break");
  const std::string saved = tapeFileText(tape.text());
  const ReadTape read = readText(saved);
  EXPECT_TRUE(tapeFileText(read.text) == saved);  // not printed: megabytes
  EXPECT_EQ(read.lines, 6u);
  EXPECT_FALSE(read.startLeftOut);
  EXPECT_EQ(read.linesCut, 0u);
}

struct NotTextCase {
  const char* name;
  std::string file;
  // The offset is that of the byte that starts the faulty character, not of the one that gives it
  // away: for "ab" and a surrogate it is 2, although 0xED alone could still begin a valid
  // character.
  NotText expected;
};

class RefusingBytes : public testing::TestWithParam<NotTextCase> {};

TEST_P(RefusingBytes, NamesTheFirstByteAtFault) {
  for (const std::size_t piece : {std::size_t{1}, std::size_t{64}}) {
    const auto read = readInPieces(GetParam().file, piece);
    ASSERT_TRUE(std::holds_alternative<NotText>(read)) << "in pieces of " << piece;
    EXPECT_EQ(std::get<NotText>(read), GetParam().expected) << "in pieces of " << piece;
  }
}

using Reason = NotText::Reason;

// The zero byte needs the explicit length 7, since a string built from the bare literal would end
// before it. In cut_at_the_end nothing is wrong until finish: 0xE2 0x82 still waits for a third
// byte.
INSTANTIATE_TEST_SUITE_P(
    Files, RefusingBytes,
    testing::Values(NotTextCase{"zero_byte", std::string("12\n3\0004\n", 7), {Reason::ZeroByte, 4}},
                    NotTextCase{"latin1_accent", "1\ncaf\xE9 2\n", {Reason::NotUtf8, 5}},
                    NotTextCase{"latin1_macron", "\xAF\xAF\n", {Reason::NotUtf8, 0}},
                    NotTextCase{"overlong_slash", "a\xC0\xAF", {Reason::NotUtf8, 1}},
                    NotTextCase{"overlong_three_bytes", "a\xE0\x80\xAF", {Reason::NotUtf8, 1}},
                    NotTextCase{"surrogate", "ab\xED\xA0\x80", {Reason::NotUtf8, 2}},
                    NotTextCase{"beyond_unicode", "\xF4\x90\x80\x80", {Reason::NotUtf8, 0}},
                    NotTextCase{"invalid_lead", "1\xFF", {Reason::NotUtf8, 1}},
                    NotTextCase{"lone_continuation", "1\x80", {Reason::NotUtf8, 1}},
                    NotTextCase{"cut_at_the_end", "1\n\xE2\x82", {Reason::NotUtf8, 2}},
                    NotTextCase{
                        "binary_after_text", "1\n" + std::string(3, '\xFE'), {Reason::NotUtf8, 2}}),
    [](const testing::TestParamInfo<NotTextCase>& info) { return info.param.name; });

// Lines of 5 units at most, 12 units (breaks included) and 3 lines in all.
constexpr TapeLimits kSmall{5, 12, 3};

TEST(ReadingText, ALongLineKeepsItsEnd) {
  // Of nine digits the last five stay. With one unit for each break the lines take 2 + 6 + 2 = 10
  // of the 12 units, so none is dropped.
  const ReadTape read = readText("1\n123456789\n2\n", kSmall);
  EXPECT_EQ(read.text, "1\r\n56789\r\n2\r\n");
  EXPECT_EQ(read.linesCut, 1u);
  EXPECT_FALSE(read.startLeftOut);
}

TEST(ReadingText, ALineOfAnyLengthIsCutAsItIsRead) {
  const ReadTape read = readText(std::string(1'000'000, '7') + "123\n", kRoomy);
  EXPECT_EQ(read.text, std::string(9'997, '7') + "123\r\n");
  EXPECT_EQ(read.linesCut, 1u);
}

// A character beyond the Basic Multilingual Plane takes two of a line's
// units, and is kept whole or not at all.
TEST(ReadingText, CuttingKeepsCharactersWhole) {
  // The line has 1 + 3 * 2 = 7 units. Its last five would begin in the middle of the first emoji,
  // so that one goes entirely and four units remain.
  EXPECT_EQ(readText("x\U0001F600\U0001F600\U0001F600\n", kSmall).text, "\U0001F600\U0001F600\r\n");
}

TEST(ReadingText, ATextBeyondTheTapesSizeKeepsItsLastWholeLines) {
  // Each line takes five units with its break: two make 10, a third would make 15 and pass the
  // limit of 12.
  const ReadTape read = readText("1111\n2222\n3333\n4444\n", kSmall);
  EXPECT_EQ(read.text, "3333\r\n4444\r\n");
  EXPECT_TRUE(read.startLeftOut);
  EXPECT_EQ(read.lines, 2u);
}

TEST(ReadingText, MoreLinesThanTheTapeHoldsKeepsTheLast) {
  // All five lines would take only 10 units, so here it is the limit of three lines that drops the
  // first two.
  const ReadTape read = readText("1\n2\n3\n4\n5\n", kSmall);
  EXPECT_EQ(read.text, "3\r\n4\r\n5\r\n");
  EXPECT_TRUE(read.startLeftOut);
}

// A line cut down and then dropped with the oldest is no longer told of.
TEST(ReadingText, OnlyTheLinesKeptCountAsCut) {
  // Cut to "56789", the first line would still fit by size, 6 + 2 + 2 + 2 = 12 units; it goes
  // because it is one line too many, and its cut goes with it.
  const ReadTape read = readText("123456789\n1\n2\n3\n", kSmall);
  EXPECT_EQ(read.text, "1\r\n2\r\n3\r\n");
  EXPECT_EQ(read.linesCut, 0u);
}

// Bytes read from within a file, as those of its end are.
ReadTape readFromWithin(std::string_view bytes, TapeLimits limits) {
  // 1'000 is the offset in the file of the first byte given.
  TapeTextReader reader(limits, TapeTextReader::From::Within, 1'000);
  reader.take(bytes);
  auto read = reader.finish();
  EXPECT_TRUE(std::holds_alternative<ReadTape>(read));
  return std::holds_alternative<ReadTape>(read) ? std::get<ReadTape>(read) : ReadTape{};
}

// The character and the line the bytes start in are cut, and left out.
TEST(ReadingText, FromWithinLeavesOutTheCutLine) {
  // The first two bytes are the end of a three-byte character. Everything up to the first line
  // feed is left out, and the mark after it stays because only one at the start of the file is
  // dropped.
  const ReadTape read = readFromWithin("\x82\xAC tail of a line\n\357\273\2772\n3", kRoomy);
  EXPECT_EQ(read.text, "\357\273\2772\r\n3\r\n");  // no byte-order mark within
  EXPECT_TRUE(read.startLeftOut);
}

TEST(ReadingText, FromWithinOneLineKeepsItsEnd) {
  // Without any break the cut line is all there is, and leaving it out would give an empty tape.
  // Only the stray continuation byte goes, then the line is shortened to five units as usual.
  const ReadTape read = readFromWithin("\277123456789", kSmall);
  EXPECT_EQ(read.text, "56789\r\n");
  EXPECT_TRUE(read.startLeftOut);
}

TEST(ReadingText, FromWithinCountsOffsetsFromTheFilesStart) {
  TapeTextReader reader(kRoomy, TapeTextReader::From::Within, 1'000);
  EXPECT_FALSE(reader.take("\x80\x80\x80\x80"));  // a fourth continuation byte starts nothing
  // A character has at most three continuation bytes, so the first three can be the rest of a cut
  // one. The fourth, at 1'000 + 3, is the fault, and finish still reports it after take has
  // returned false.
  EXPECT_EQ(std::get<NotText>(reader.finish()), (NotText{Reason::NotUtf8, 1'003}));
}

TEST(ReadingText, AStartReadAloneMayEndInsideACharacter) {
  TapeTextReader reader(kRoomy);
  EXPECT_TRUE(reader.take("1\n\xE2\x82"));
  // The same unfinished character is refused when finish is called without endIsCut, as
  // cut_at_the_end shows.
  EXPECT_TRUE(std::holds_alternative<ReadTape>(reader.finish(/*endIsCut=*/true)));
}

}  // namespace
}  // namespace tallyfern
