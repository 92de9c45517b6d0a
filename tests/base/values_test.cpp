/*
 * Pins down the exact results of the basic value helpers: formatting, parsing, rounding, text
 * length, ordered containers, and hashing and ciphers. Most checks compare with literal values,
 * and the edge cases matter most, since other code relies on bad input giving an error or an empty
 * result instead of a guess.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "base/color.h"
#include "base/crypto.h"
#include "base/errors.h"
#include "base/format.h"
#include "base/numbers.h"
#include "base/ordered_map.h"
#include "base/ordered_set.h"
#include "base/parse.h"

namespace fern {
namespace {

enum class Season { Spring = 1, Autumn = 4 };
// Gives the values their names for Format and TryParseEnum; a value without a name, such as 9, is
// written as its number.
FERN_ENUM_NAMES(Season, Spring, Autumn)

TEST(Format, WritesEveryKindOfValue) {
  // Fixed decimals round halves away from zero and start from the shortest decimal form: 1.005f is
  // stored slightly below 1.005, yet gives 1.01. A result that rounds to zero loses its minus
  // sign, and a missing optional text is written as nothing.
  const std::pair<std::string, const char*> cases[] = {
      {Format("{1}{0}{{{0}}}", "a", true), "Truea{a}"},
      {Format("{0,4}|{0,-3}|{0:D2}|{1:D3}|{2:X2}", 7, -5, 10), "   7|7  |07|-005|0A"},
      {Format("{0} {1} {2} {3}", 45.6f, 4.99f, 1e-5f, 3.0f), "45.6 4.99 1E-05 3"},
      {Format("{0:F1} {1:F0} {2:F2} {3:F1}", 0.25f, 2.5f, 1.005f, -0.01f), "0.3 3 1.01 0.0"},
      {Format("{0:N0} {1:00} {2:0.##} {3:0.##}", 1234567, 5, 1.5f, 10.0f), "1,234,567 05 1.5 10"},
      {Format("{0} {1} [{2}]", Season::Autumn, Season{9}, OptionalText()), "Autumn 9 []"},
      {ToText(INT64_MAX, "D"), "9223372036854775807"},
  };
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
  // One argument is given, so {1} is out of range; the others are an open brace, a stray one, an
  // index that is no number and an unknown format.
  for (const char* broken : {"{1}", "{", "}", "{a}", "{0:Q}"}) EXPECT_THROW(Format(broken, 1), ParseError) << broken;
}

TEST(Parse, TakesWholeNumbersOnly) {
  EXPECT_EQ(ParseInt(" +12 "), 12);
  EXPECT_EQ(ParseLong("-4294967296"), -4294967296);
  EXPECT_EQ(ParseFloat("1E-05"), 1e-5f);
  EXPECT_EQ(TryParseEnum<Season>("Autumn"), Season::Autumn);
  // 2147483648 is one above the largest int and must be refused, not wrapped.
  for (const char* bad : {"", "1.0", "1x", "+-1", "2147483648"}) EXPECT_EQ(TryParseInt(bad), std::nullopt) << bad;
  EXPECT_EQ(TryParseFloat("nan"), std::nullopt);
  EXPECT_THROW(ParseInt(std::nullopt), ParseError);
  // The short form doubles each digit and a missing alpha means opaque, so both texts give
  // FF0000FF.
  EXPECT_EQ(TryParseColor("#f00"), TryParseColor("#FF0000ff"));
  EXPECT_EQ(TryParseColor("#12345G"), std::nullopt);
}

TEST(Numbers, SaturateAndRoundHalvesToEven) {
  // Casting a float outside the target's range is undefined in C++, so the helpers clamp, and turn
  // NaN into 0.
  EXPECT_EQ(ToInt(1e20f), INT_MAX);
  EXPECT_EQ(ToLong(-INFINITY), INT64_MIN);
  EXPECT_EQ(ToInt(NAN), 0);
  // Halves go to the even neighbour here, while Format writes 2.5 as 3.
  EXPECT_EQ(RoundToInt(2.5f), 2);
  EXPECT_EQ(RoundToInt(3.5f), 4);
}

TEST(Text, CountsUtf16UnitsAndSurvivesBrokenBytes) {
  // One unit each for the first two characters and a surrogate pair for the third: 1 + 1 + 2 = 4.
  EXPECT_EQ(Utf16Length("a合🌿"), 4);
  // A character cut short counts one unit for each byte left of it.
  EXPECT_EQ(Utf16Length("\xE5\x90"), 2);
  // A surrogate or a too-long form is one malformed byte after another.
  EXPECT_EQ(Utf16Length("\xED\xBF\xBF"), 3);
  EXPECT_EQ(Utf16Length("\xE0\x80\xAF"), 3);
  EXPECT_EQ(Utf16Length("\xF0\x8F\xBF\xBF"), 4);
}

TEST(OrderedMap, KeepsItsOrderAndNeverInsertsOnReading) {
  OrderedMap<std::string, int> map = {{"c", 1}, {"a", 2}, {"b", 3}};
  // Setting an existing key keeps its place; removing and adding one moves it to the end, so the
  // order becomes c, b, a.
  map.Set("c", 4);
  map.Remove("a");
  map.Add("a", 5);
  for (auto& [key, value] : map) value *= 10;
  // A failed lookup must not leave an entry behind, which the list of keys below would show.
  EXPECT_THROW(map.At("z"), KeyError);
  EXPECT_THROW(map.Add("a", 0), KeyError);
  EXPECT_EQ(map.Keys(), (std::vector<std::string>{"c", "b", "a"}));
  EXPECT_EQ(map.Values(), (std::vector{40, 30, 50}));

  OrderedSet<Cell> cells = {{2, 2}, {-1, 0}};
  EXPECT_FALSE(cells.Add({2, 2}));
  EXPECT_EQ(cells.Items(), (std::vector<Cell>{{2, 2}, {-1, 0}}));
}

TEST(Crypto, MatchesPublishedVectorsAndRefusesGarbage) {
  EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(Crc32("123456789"), 0xCBF43926u);
  // Lengths of 1 to 6 bytes go through each amount of padding twice; the byte values above 127
  // catch mistakes with signed chars.
  for (const auto& [bytes, text] : std::vector<std::pair<std::string, std::string>>{{"", ""},
                                                                                    {"f", "Zg=="},
                                                                                    {"fo", "Zm8="},
                                                                                    {"foo", "Zm9v"},
                                                                                    {"foob", "Zm9vYg=="},
                                                                                    {"fooba", "Zm9vYmE="},
                                                                                    {"foobar", "Zm9vYmFy"},
                                                                                    {"\xff\xfe\xfd", "//79"},
                                                                                    {std::string(2, '\0'), "AAA="}}) {
    EXPECT_EQ(Base64Encode(bytes), text) << text;
  }
  // A line break inside the text is skipped, whereas a wrong length, padding in the middle or a
  // foreign character is refused.
  EXPECT_EQ(Base64Decode("Zm9v\nYmE="), "fooba");
  for (const char* bad : {"Zm9", "Z=9v", "Zm9*"}) EXPECT_THROW(Base64Decode(bad), ParseError) << bad;

  const std::string key(32, '\0');
  const std::string cipher = AesEncrypt(std::string(16, '\0'), key);
  // 32 hex digits are the first block of 16 bytes, the one the single block of plain text yields.
  EXPECT_EQ(ToHex(cipher).substr(0, 32), "dc95c078a2408989ad48a21492842087");
  EXPECT_EQ(AesDecrypt(cipher, key), std::string(16, '\0'));
  // One byte less is no longer a multiple of the block size.
  EXPECT_THROW(AesDecrypt(cipher.substr(1), key), ParseError);
}

// The archive's large texts are ciphered a part at a time; what comes out must be what the whole gives, on either side
// of a part's end, and must read back.
TEST(Crypto, CipheringToBase64ByPartsGivesWhatTheWholeGives) {
  std::string key(32, '\0');
  for (size_t i = 0; i < key.size(); ++i) key[i] = static_cast<char>(i * 7 + 1);
  // 49152 is a multiple of both 16, the cipher's block, and 3, the bytes in one Base64 group, so a
  // full part ends without padding in the middle of the text. The sizes below fall on, just before
  // and just after such ends.
  constexpr size_t kPart = 16 * 3 * 1024;
  for (const size_t size : {size_t{0}, size_t{1}, size_t{15}, size_t{16}, size_t{17}, size_t{47}, kPart - 1, kPart,
                            kPart + 1, kPart + 16, 2 * kPart, 3 * kPart + 5}) {
    std::string plain(size, '\0');
    // i / 977 shifts the pattern as it goes on, so parts that were swapped or repeated would not
    // go unnoticed.
    for (size_t i = 0; i < size; ++i) plain[i] = static_cast<char>((i * 131 + i / 977) % 251);
    const std::string text = AesEncryptToBase64(plain, key);
    EXPECT_EQ(text, Base64Encode(AesEncrypt(plain, key))) << size;
    EXPECT_EQ(AesDecrypt(Base64Decode(text), key), plain) << size;
    EXPECT_EQ(Base64Decode(Base64Encode(plain)), plain) << size;
  }
}

}  // namespace
}  // namespace fern
