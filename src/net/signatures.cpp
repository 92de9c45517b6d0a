/*
 * Computes two kinds of request signature, each an MD5 digest of text in a fixed order. SignFields
 * sorts by key, normalizes the values through EncodeForSign and appends the salt; SignValues sorts
 * the bare values in dictionary order and joins them without a separator. Both ends must arrive at
 * the same bytes, so any change to order, case or escaping changes the digest.
 */
#include "net/signatures.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/crypto.h"
#include "base/text.h"

namespace fern {
namespace {

bool IsDigitOrSmallLetter(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z'); }

// The capitals of the Latin, Greek and Cyrillic alphabets, which is what player names and feedback bring.
char32_t LowerCase(char32_t c) {
  const auto within = [c](char32_t first, char32_t last) { return c >= first && c <= last; };
  if (within(U'A', U'Z') || (within(U'À', U'Þ') && c != U'×') || within(U'Α', U'Ϋ') || within(U'А', U'Я')) {
    return c + 0x20;
  }
  if (within(U'Ѐ', U'Џ')) return c + 0x50;
  // Here capitals have even codes and their small letters the next odd one: U+0100 becomes U+0101,
  // and U+0101 stays.
  if (within(U'Ā', U'į') || within(U'Ĳ', U'ķ') || within(U'Ŋ', U'ŷ')) return c | 1;
  // Here the capitals are the odd ones: U+0139 becomes U+013A.
  if (within(U'Ĺ', U'ň') || within(U'Ź', U'ž')) return c + (c & 1);
  return c;
}

std::string EncodeForSign(std::string_view value) {
  std::string lower;
  for (size_t offset = 0; offset < value.size();) AppendUtf8(lower, LowerCase(NextCodePoint(value, offset)));

  std::string encoded;
  for (const char c : lower) {
    if (IsDigitOrSmallLetter(c) || ContainsText("!()*-._", {&c, 1})) {
      encoded += c;
    } else if (c == ' ') {
      encoded += '+';
    } else {
      // Works byte by byte on UTF-8, with small hex digits: "É" is lowered to "é" and gives
      // "%c3%a9".
      encoded += fmt::format("%{:02x}", static_cast<unsigned char>(c));
    }
  }
  return encoded;
}

bool IsCharacterBefore(char a, char b) {
  const auto rank = [](char c) { return std::pair(IsDigitOrSmallLetter(c), static_cast<unsigned char>(c)); };
  return rank(a) < rank(b);
}

// Case decides only between texts that are otherwise equal, and then the small letter comes first.
bool IsBeforeInDictionary(const std::string& a, const std::string& b) {
  if (EqualsIgnoreCase(a, b)) return a > b;
  return std::ranges::lexicographical_compare(ToLower(a), ToLower(b), IsCharacterBefore);
}

}  // namespace

std::string SignFields(const RequestFields& fields, std::string_view salt) {
  std::vector<std::string> pairs = fields.Keys();
  // Sorting comes before the values are attached: "a" precedes "a1", but "a1=" would precede "a=",
  // since "1" has a lower code than "=".
  std::ranges::sort(pairs);
  for (std::string& pair : pairs) pair += "=" + EncodeForSign(fields.At(pair));
  return Md5Hex(Join(pairs, "&") + std::string(salt));
}

std::string SignValues(std::vector<std::string> values) {
  std::ranges::sort(values, IsBeforeInDictionary);
  return Md5Hex(Join(values, ""));
}

}  // namespace fern
