#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Texts are UTF-8. Nothing here depends on the locale.
namespace fern {

// A text that may be absent, which is not the same as empty: the first to keep, the second to pass or to look at.
using OptionalText = std::optional<std::string>;
using MaybeText = std::optional<std::string_view>;

inline bool IsNullOrEmpty(MaybeText text) { return !text || text->empty(); }
inline std::string OrEmpty(MaybeText text) { return std::string(text.value_or("")); }

// Every piece between separators, empty ones included; the pieces point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::vector<std::string_view> SplitNonEmpty(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
inline bool ContainsText(std::string_view text, std::string_view piece) { return text.find(piece) != text.npos; }

// These change and compare ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

// Reads the character at `offset` and moves past it. A malformed byte reads as U+FFFD.
char32_t NextCodePoint(std::string_view text, size_t& offset);
void AppendUtf8(std::string& text, char32_t codePoint);
// The length in UTF-16 units, which is what name limits and typing speeds count.
int Utf16Length(std::string_view text);

}  // namespace fern
