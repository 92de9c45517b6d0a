/*
 * Splits, trims and rewrites text, and converts between UTF-8 and code points. Split and Trim
 * return views into the caller's characters, so those must outlive the result; the rewriting
 * functions build new strings.
 */
#include "base/text.h"

#include <algorithm>

namespace fern {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Bytes of multi-byte characters lie outside the letter range and pass unchanged, so UTF-8 stays
// intact.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

// "a,b," gives "a", "b" and an empty piece; an empty text gives one empty piece.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
    pieces.push_back(text.substr(0, end));
  }
  pieces.push_back(text);
  return pieces;
}

std::vector<std::string_view> SplitNonEmpty(std::string_view text, char separator) {
  std::vector<std::string_view> pieces = Split(text, separator);
  std::erase(pieces, std::string_view());
  return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
  std::string joined;
  for (size_t i = 0; i < pieces.size(); ++i) {
    if (i > 0) joined += separator;
    joined += pieces[i];
  }
  return joined;
}

std::string_view Trim(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty `from` would match at 0 forever without moving on, so it replaces nothing.
  // Replacements are not searched again: "aaa" with "aa" to "a" gives "aa".
  for (size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
    result.append(text.substr(0, at)).append(to);
  }
  return result.append(text);
}

std::string ToLower(std::string_view text) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), Lower);
  return result;
}

std::string ToUpper(std::string_view text) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), Upper);
  return result;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) { return std::ranges::equal(a, b, {}, Lower, Lower); }

// The caller must keep `offset` below the text's size, since the lead byte is read unchecked.
char32_t NextCodePoint(std::string_view text, size_t& offset) {
  const auto lead = static_cast<unsigned char>(text[offset++]);
  if (lead < 0x80) return lead;
  const size_t following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
  if (lead < 0xC2 || lead > 0xF4 || offset + following > text.size()) return kReplacement;

  // The mask keeps the lead's payload: five, four or three bits for one, two or three following
  // bytes. E2 82 AC starts as 2, becomes 0x82, then 0x20AC.
  char32_t codePoint = lead & (0x3F >> following);
  for (size_t i = 0; i < following; ++i) {
    const auto byte = static_cast<unsigned char>(text[offset + i]);
    // Here `offset` stands just behind the lead, so the byte that broke the sequence is read
    // afresh: C3 41 gives U+FFFD, then "A".
    if ((byte & 0xC0) != 0x80) return kReplacement;
    codePoint = codePoint << 6 | (byte & 0x3F);
  }
  // Too long a form, and the halves of UTF-16 pairs, are malformed too: written out as escapes, they would not read
  // back as they were.
  constexpr char32_t kShortest[] = {0, 0x80, 0x800, 0x10000};
  if (codePoint < kShortest[following] || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) return kReplacement;
  offset += following;
  return codePoint <= 0x10FFFF ? codePoint : kReplacement;
}

void AppendUtf8(std::string& text, char32_t codePoint) {
  if (codePoint > 0x10FFFF) codePoint = kReplacement;
  const int following = codePoint < 0x80 ? 0 : codePoint < 0x800 ? 1 : codePoint < 0x10000 ? 2 : 3;
  constexpr unsigned char kLeadBits[] = {0x00, 0xC0, 0xE0, 0xF0};
  // The lead takes the topmost bits and the loop writes six per byte, high to low: 0x20AC becomes
  // E2, 82, AC.
  text += static_cast<char>(kLeadBits[following] | codePoint >> (6 * following));
  for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | (codePoint >> (6 * i) & 0x3F));
}

int Utf16Length(std::string_view text) {
  int length = 0;
  // Code points above 0xFFFF take a surrogate pair, so "a" followed by U+1F600 counts 3.
  for (size_t offset = 0; offset < text.size();) length += NextCodePoint(text, offset) > 0xFFFF ? 2 : 1;
  return length;
}

}  // namespace fern
