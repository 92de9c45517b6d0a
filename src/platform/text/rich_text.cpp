/*
 * Turns a tagged source into a flat list of characters that each carry their full style, with side
 * lists for sprites and links. One parser walks the source once: a tag that is understood changes
 * the running style or appends a character, and any other is read again as plain text. Colours and
 * sizes are stacks, so closing one brings back the one outside it; alpha, link and the four
 * switches hold a single value and do not nest.
 */
#include "platform/text/rich_text.h"

#include <utility>

#include "base/lists.h"
#include "base/parse.h"
#include "base/text.h"

namespace fern::platform {

namespace {

// The object replacement character, which holds a sprite's place among the characters and in the
// text of a link round it.
constexpr char32_t kSpriteCode = U'\uFFFC';

// Quotes are dropped only as a pair, so a lone one stays part of the value.
std::string_view Unquoted(std::string_view value) {
  value = Trim(value);
  const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
  return quoted ? value.substr(1, value.size() - 2) : value;
}

// Walks a source text once, keeping the style that the tags so far have set.
class Parser {
 public:
  Parser(std::string_view sourceText, float textSize) : source(sourceText), size(textSize) {}

  RichText Run(bool readTags) {
    while (offset < source.size()) {
      // A refused tag leaves the offset on its '<', which is then appended like any other
      // character.
      if (readTags && source[offset] == '<' && ReadTag()) continue;
      const char32_t code = NextCodePoint(source, offset);
      // Dropping the carriage return makes a Windows line end count as one line break.
      if (code != '\r') Append(code);
    }
    // Moves the result out, so a parser is good for one run.
    return std::move(text);
  }

 private:
  void Append(char32_t code, int sprite = -1) {
    RichText::Character character = style;
    character.code = code;
    character.end = offset;
    character.sprite = sprite;
    // The innermost open colour and size win. With none open the character keeps the defaults,
    // which leave both to the text.
    if (!colors.empty()) character.color = colors.back();
    if (!scales.empty()) character.scale = scales.back();
    text.characters.push_back(character);
    if (style.link >= 0) AppendUtf8(text.links[style.link].text, code);
  }

  bool ReadTag() {
    const size_t start = offset;
    const size_t end = source.find('>', start);
    if (end == source.npos) return false;
    const std::string_view tag = source.substr(start + 1, end - start - 1);
    // Moved past the tag before it is carried out, because a line break or a sprite appends a
    // character that records this offset as its end.
    offset = end + 1;
    if (tag.starts_with('/') ? Close(ToLower(tag.substr(1))) : Open(tag)) return true;
    offset = start;
    return false;
  }

  bool Open(std::string_view tag) {
    // The short form, as in <#ff0000>: the whole tag is the colour.
    if (tag.starts_with('#')) return OpenColor(tag);
    const size_t equals = tag.find('=');
    const std::string name = ToLower(tag.substr(0, equals));
    if (equals == tag.npos) {
      if (name != "br") return Switch(name, true);
      Append('\n');
      return true;
    }
    const std::string_view value = tag.substr(equals + 1);
    if (name == "color") return OpenColor(Unquoted(value));
    if (name == "alpha") return OpenAlpha(Unquoted(value));
    if (name == "size") return OpenSize(Unquoted(value));
    if (name == "sprite" || name == "sprite index") return AddSprite(value);
    if (name != "link") return false;
    // Taken before the link is added, so it is the index that the new link will have.
    style.link = Count(text.links);
    text.links.push_back({std::string(Unquoted(value)), {}});
    return true;
  }

  bool Close(std::string_view name) {
    if (name == "color") {
      // A closing tag with nothing open is still swallowed, and not shown as text.
      if (!colors.empty()) colors.pop_back();
      style.alpha = 1;
    } else if (name == "size") {
      if (!scales.empty()) scales.pop_back();
    } else if (name == "link") {
      style.link = -1;
    } else {
      return Switch(name, false);
    }
    return true;
  }

  bool Switch(std::string_view name, bool on) {
    for (const auto& [letter, flag] : {std::pair("b", &style.bold), std::pair("i", &style.italic),
                                       std::pair("u", &style.underline), std::pair("s", &style.strike)}) {
      if (name != letter) continue;
      *flag = on;
      return true;
    }
    return false;
  }

  bool OpenColor(std::string_view value) {
    const std::optional<Color> color = TryParseColor(value);
    if (!color) return false;
    colors.push_back(*color);
    // A new colour starts opaque again, so an alpha tag has to come after the colour it is meant
    // for.
    style.alpha = 1;
    return true;
  }

  bool OpenAlpha(std::string_view value) {
    if (value.size() != 3 || value[0] != '#') return false;
    // Borrows the colour parser for two hex digits: "#80" becomes "#00000080", whose alpha is
    // 128/255, about 0.5.
    const std::optional<Color> color = TryParseColor("#000000" + std::string(value.substr(1)));
    if (color) style.alpha = color->a;
    return color.has_value();
  }

  bool OpenSize(std::string_view value) {
    const bool percent = value.ends_with('%');
    const std::optional<float> number = TryParseFloat(value.substr(0, value.size() - percent));
    if (!number || size <= 0) return false;
    const bool relative = value.starts_with('+') || value.starts_with('-');
    // At a text size of 40, "60" and "150%" both give 1.5, and "-10" gives -10/40 + 1 = 0.75.
    // Scales are measured against the text's size, not the size tag outside, so nested ones do not
    // multiply.
    const float scale = *number / (percent ? 100 : size) + (relative ? 1 : 0);
    // "-40" at a size of 40 comes to 0, so that tag stays as text.
    if (scale <= 0) return false;
    scales.push_back(scale);
    return true;
  }

  bool AddSprite(std::string_view value) {
    constexpr std::string_view kIndex = " index=";
    // Three forms end here: <sprite=3> and <sprite index=3> pass just the number, and
    // <sprite="set" index=3> passes both parts, since the tag was split at its first equals sign.
    const size_t split = value.find(kIndex);
    const bool named = split != value.npos;
    const std::optional<int> index = TryParseInt(Unquoted(named ? value.substr(split + kIndex.size()) : value));
    if (!index) return false;
    text.sprites.push_back({std::string(named ? Unquoted(value.substr(0, split)) : ""), *index});
    Append(kSpriteCode, Count(text.sprites) - 1);
    return true;
  }

  std::string_view source;
  float size;
  size_t offset = 0;
  RichText text;
  RichText::Character style;
  std::vector<Color> colors;
  std::vector<float> scales;
};

}  // namespace

RichText RichText::Parse(std::string_view source, float size, bool readTags) {
  return Parser(source, size).Run(readTags);
}

}  // namespace fern::platform
