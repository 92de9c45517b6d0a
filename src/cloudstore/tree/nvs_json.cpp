/*
 * Writes node trees as stored JSON text and reads such text back into ordered JSON values. A
 * Serializer walks the tree and appends to one string; collections inside lists go through their
 * kept texts, so an unchanged one is copied instead of walked again. For a table, the places of
 * those items are noted while the text grows, and the items are handed their stretch once it is
 * final. A Parser moves one view forward over the text, token by token, with recursive methods for
 * nested values.
 */
#include "cloudstore/tree/nvs_json.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <iterator>
#include <nlohmann/json.hpp>

#include "base/errors.h"
#include "base/ordered_map.h"
#include "base/parse.h"
#include "cloudstore/tree/nvs_array_node.h"
#include "cloudstore/tree/nvs_object_node.h"

namespace fern {
namespace {

// Escape letters, and the characters that they stand for.
constexpr std::string_view kEscapeLetters = "btnfr\"\\";
// Both strings are indexed in step: 'n' and the line feed each stand at 2. An entry added to one
// needs its partner at the same place in the other.
constexpr std::string_view kEscapedCharacters = "\b\t\n\f\r\"\\";

constexpr char32_t kHighSurrogate = 0xD800;
constexpr char32_t kLowSurrogate = 0xDC00;
constexpr char32_t kSurrogateSpan = 0x400;
constexpr char32_t kFirstPairedCodePoint = 0x10000;
constexpr char32_t kReplacementCharacter = 0xFFFD;

class Serializer {
 public:
  void WriteNode(const NVSNode& node) {
    Room(kShortest);
    if (const auto* basic = dynamic_cast<const NVSBasicNode*>(&node)) return WriteBasic(*basic);

    if (const auto* array = dynamic_cast<const NVSArrayNode*>(&node)) {
      // The marker comes first, so each item can be led by a comma without a test for the first: a
      // list whose one item is a = 1 becomes {"[]":[],"a":1}.
      builder += R"({"[]":[])";
      for (const Ptr<NVSNode>& child : array->InternalItems()) {
        builder += ',';
        WriteText(child->Name());
        builder += ':';
        if (const auto* basic = dynamic_cast<const NVSBasicNode*>(child.Get())) {
          Room(kShortest);
          WriteBasic(*basic);
        } else {
          WriteKept(static_cast<const NVSCollectionNode&>(*child));
        }
      }
    } else {
      bool first = true;
      builder += '{';
      for (const Ptr<NVSNode>& child : static_cast<const NVSObjectNode&>(node).InternalItems()) {
        if (!std::exchange(first, false)) builder += ',';
        WriteText(child->Name());
        builder += ':';
        WriteNode(*child);
      }
    }
    Room(kShortest);
    builder += '}';
  }

  std::string builder;
  // Making a table's text, whose list items then keep their texts in it.
  bool inTable = false;
  // A place is an offset and not a view, because builder may move to a new buffer while the rest
  // is written.
  struct Written {
    const NVSCollectionNode* item;
    size_t at;
    size_t length;
  };
  std::vector<Written> written;

 private:
  // Enough for any number, flag or piece of punctuation.
  static constexpr size_t kShortest = 64;

  // A table's text is made with room for the size it is expected to have. A large one that outgrows it grows by an
  // eighth at a time rather than twice over, since the text is held while the database writes it.
  void Room(size_t more) {
    constexpr size_t kLarge = 1 << 20;
    const size_t capacity = builder.capacity();
    if (capacity - builder.size() >= more) return;
    if (capacity < kLarge) return builder.reserve(std::max(builder.size() + more, 2 * capacity));
    // A string that is reserved more room doubles it at the least; a new one takes what it is given.
    std::string grown;
    grown.reserve(std::max(builder.size() + more, capacity + capacity / 8));
    grown += builder;
    builder.swap(grown);
  }

  // A record in a list is written once, and then again only after it changes.
  void WriteKept(const NVSCollectionNode& item) {
    // The name and the colon are already written, so the stretch from here is the item's value
    // alone and does not depend on its name.
    const size_t start = builder.size();
    if (const NVSCollectionNode::Kept kept = item.KeptText()) {
      Room(kept.text.size() + kShortest);
      builder += kept.text;
    } else {
      WriteNode(item);
      if (!inTable) item.KeepText(std::string_view(builder).substr(start));
    }
    // The buffer may still move, so a table's items get their texts later, in SerializeTable. A
    // nested item is listed before the one around it, as its text is finished first.
    if (inTable) written.push_back({&item, start, builder.size() - start});
  }

  void WriteBasic(const NVSBasicNode& node) {
    using enum NVS_BASIC_VALUE_TYPE;
    switch (node.getBasicType()) {
      case NVS_BASIC_VALUE_NULL: builder += "null"; break;
      case NVS_BASIC_VALUE_INT:
      case NVS_BASIC_VALUE_LONG: fmt::format_to(std::back_inserter(builder), "{}", node.LongValue()); break;
      // Seventeen digits tell any two doubles apart, and nine any two floats. 0.1 passes in the
      // short form, but 0.1 + 0.2 gives 0.3 at 15 digits, which reads back as another value, so
      // 0.30000000000000004 is written.
      case NVS_BASIC_VALUE_DOUBLE: WriteFloating(node, node.DoubleValue(), 15, 17); break;
      case NVS_BASIC_VALUE_FLOAT: WriteFloating(node, node.FloatValue(), 7, 9); break;
      case NVS_BASIC_VALUE_STRING: WriteText(node.StringValue()); break;
      case NVS_BASIC_VALUE_BOOL: builder += node.BoolValue() ? "true" : "false"; break;
    }
  }

  // The everyday form, the node's text, when that reads back the same, otherwise every digit.
  template <class Floating>
  void WriteFloating(const NVSBasicNode& node, Floating value, int everydayDigits, int exactDigits) {
    if (!std::isfinite(value)) return WriteText(node.StringValue());
    // "-0" would read back as the integer 0.
    if (value == 0 && std::signbit(value)) return static_cast<void>(builder += "-0.0");
    // The text is read as a double and narrowed before the comparison: 0.1f at seven digits gives
    // 0.1, which differs as a double but narrows to 0.1f again.
    const Digits everyday(static_cast<double>(value), everydayDigits);
    const std::optional<double> readBack = TryParseDouble(everyday.Text());
    builder +=
        readBack && static_cast<Floating>(*readBack) == value ? everyday.Text() : Digits(value, exactDigits).Text();
  }

  // A finite value rounded to that many significant digits, as printf's %G writes it, in a buffer of its own.
  class Digits {
   public:
    template <class Floating>
    Digits(Floating value, int digits) {
      // The longest result, such as -1.2345678901234567e-308, has 24 characters, so the buffer
      // cannot run out and only the end pointer is used.
      size = std::to_chars(text, text + sizeof text, value, std::chars_format::general, digits).ptr - text;
      std::ranges::replace(text, text + size, 'e', 'E');
    }
    std::string_view Text() const { return {text, size}; }

   private:
    char text[48];
    size_t size;
  };

  void WriteText(std::string_view text) {
    Room(text.size() + kShortest);
    builder += '"';
    for (size_t offset = 0; offset < text.size();) {
      const size_t plain = PlainRun(text.substr(offset));
      if (plain > 0) {
        builder.append(text.substr(offset, plain));
        offset += plain;
        continue;
      }
      const char c = text[offset];
      if (const size_t escape = kEscapedCharacters.find(c); escape != text.npos) {
        builder += {'\\', kEscapeLetters[escape]};
        ++offset;
      } else {
        WriteCodePoint(NextCodePoint(text, offset));
      }
    }
    builder += '"';
  }

  // How many characters from the start are written as they are.
  static size_t PlainRun(std::string_view text) {
    size_t size = 0;
    while (size < text.size() && kPlain[static_cast<unsigned char>(text[size])]) ++size;
    return size;
  }

  // Printable ASCII but for the quote and the backslash.
  static constexpr std::array<bool, 256> kPlain = [] {
    // All entries start as false, so control characters, DEL and the bytes from 0x80 up are
    // escaped, which keeps the output ASCII.
    std::array<bool, 256> plain{};
    for (int c = ' '; c <= '~'; ++c) plain[c] = c != '"' && c != '\\';
    return plain;
  }();

  void WriteCodePoint(char32_t codePoint) {
    if (codePoint < kFirstPairedCodePoint) {
      builder += fmt::format("\\u{:04x}", static_cast<unsigned>(codePoint));
      return;
    }
    WriteCodePoint(kHighSurrogate + (codePoint - kFirstPairedCodePoint) / kSurrogateSpan);
    WriteCodePoint(kLowSurrogate + (codePoint - kFirstPairedCodePoint) % kSurrogateSpan);
  }
};

class Parser {
 public:
  explicit Parser(std::string_view text) : json(text) {}

  NVSJsonValue ParseValue() { return ParseByToken(NextToken()); }

 private:
  // CURLY_OPEN to COMMA must keep the order of the marks in NextToken, which adds a mark's index
  // to CURLY_OPEN: ']' has index 3, and 1 + 3 is SQUARED_CLOSE.
  enum class TOKEN {
    NONE,
    CURLY_OPEN,
    CURLY_CLOSE,
    SQUARED_OPEN,
    SQUARED_CLOSE,
    COLON,
    COMMA,
    STRING,
    NUMBER,
    TRUE,
    FALSE,
    NUL,
  };

  static constexpr std::string_view kBlanks = " \t\n\v\f\r";
  static constexpr std::string_view WORD_BREAK = "{}[],:\" \t\n\v\f\r";
  static constexpr int kMaxDepth = 200;

  // Consumes the token, except where it begins a text or a number.
  TOKEN NextToken() {
    // This throws only when nothing at all is left. Where blanks remain, they are skipped and the
    // result is NONE, which makes the object or list being read null.
    if (json.empty()) throw ParseError("archive JSON is cut short");
    json.remove_prefix(std::min(json.find_first_not_of(kBlanks), json.size()));
    if (json.empty()) return TOKEN::NONE;

    const char c = json.front();
    if (c == '"') return TOKEN::STRING;
    if (c == '-' || (c >= '0' && c <= '9')) return TOKEN::NUMBER;
    if (const size_t mark = std::string_view("{}[]:,").find(c); mark != json.npos) {
      json.remove_prefix(1);
      return static_cast<TOKEN>(static_cast<size_t>(TOKEN::CURLY_OPEN) + mark);
    }
    const std::string_view word = NextWord();
    return word == "true" ? TOKEN::TRUE : word == "false" ? TOKEN::FALSE : word == "null" ? TOKEN::NUL : TOKEN::NONE;
  }

  std::string_view Take(size_t count) {
    const std::string_view taken = json.substr(0, count);
    json.remove_prefix(taken.size());
    return taken;
  }

  std::string_view NextWord() { return Take(json.find_first_of(WORD_BREAK)); }

  NVSJsonValue ParseByToken(TOKEN token) {
    switch (token) {
      case TOKEN::CURLY_OPEN: return Nested(&Parser::ParseObject);
      case TOKEN::SQUARED_OPEN: return Nested(&Parser::ParseArray);
      case TOKEN::STRING: return ParseString();
      case TOKEN::NUMBER: return ParseNumber();
      case TOKEN::TRUE: return true;
      case TOKEN::FALSE: return false;
      // Besides the word null, this takes in NONE and misplaced marks, so the caller cannot tell a
      // malformed value from a null one.
      default: return nullptr;
    }
  }

  NVSJsonValue Nested(NVSJsonValue (Parser::*parse)()) {
    // Each level costs stack, so the limit bounds the recursion: 200 levels pass and the 201st
    // throws.
    if (++depth > kMaxDepth) throw ParseError("archive JSON is nested too deeply");
    NVSJsonValue value = (this->*parse)();
    --depth;
    return value;
  }

  NVSJsonValue ParseObject() {
    OrderedMap<std::string, NVSJsonValue> members;
    for (TOKEN token = NextToken(); token != TOKEN::CURLY_CLOSE; token = NextToken()) {
      if (token == TOKEN::COMMA) continue;
      if (token != TOKEN::STRING) return nullptr;
      const std::string name = ParseString();
      if (NextToken() != TOKEN::COLON) return nullptr;
      members.Set(name, ParseValue());
    }
    // Appended in one go: a JSON object's own insertion searches all its members, and a map has thousands.
    NVSJsonValue object = NVSJsonValue::object();
    // The ordered object is a vector of pairs underneath, so emplace_back makes no check for
    // duplicates and relies on members holding each name once.
    auto& entries = object.get_ref<NVSJsonValue::object_t&>();
    entries.reserve(members.Count());
    for (auto& [name, value] : members) entries.emplace_back(name, std::move(value));
    return object;
  }

  NVSJsonValue ParseArray() {
    NVSJsonValue list = NVSJsonValue::array();
    for (TOKEN token = NextToken(); token != TOKEN::SQUARED_CLOSE; token = NextToken()) {
      if (token == TOKEN::NONE) return nullptr;
      // The token is already consumed, so it is passed on; ParseValue would read another. Commas
      // are skipped wherever they stand.
      if (token != TOKEN::COMMA) list.push_back(ParseByToken(token));
    }
    return list;
  }

  std::string ParseString() {
    Take(1);
    std::string text;
    while (true) {
      AppendWellFormed(text, Take(json.find_first_of("\"\\")));
      // A closing quote ends the text, and so does the end of the input, even right after a
      // backslash. Inside an object or list, the next NextToken then throws because nothing is
      // left.
      if (Take(1) != "\\" || json.empty()) return text;

      const char letter = Take(1).front();
      if (letter == 'u') {
        AppendUtf8(text, ParseCodePoint());
      } else if (letter == '/') {
        text += letter;
      } else if (const size_t escape = kEscapeLetters.find(letter); escape != json.npos) {
        text += kEscapedCharacters[escape];
      }
    }
  }

  // A malformed byte is read as U+FFFD, which is how the writer writes it, so that a tree holds what it will store.
  static void AppendWellFormed(std::string& text, std::string_view raw) {
    for (size_t offset = 0; offset < raw.size();) {
      if (static_cast<unsigned char>(raw[offset]) < 0x80) {
        text += raw[offset++];
      } else {
        AppendUtf8(text, NextCodePoint(raw, offset));
      }
    }
  }

  char32_t ParseCodeUnit() {
    const std::string_view digits = Take(4);
    uint16_t unit = 0;
    const char* end = std::from_chars(digits.data(), digits.data() + digits.size(), unit, 16).ptr;
    // The distance read catches a bad digit and a short text alike: 12g4 stops after 2. Four hex
    // digits fit in 16 bits, so overflow cannot occur.
    if (end - digits.data() != 4) throw ParseError("archive JSON has a broken \\u escape");
    return unit;
  }

  char32_t ParseCodePoint() {
    const char32_t first = ParseCodeUnit();
    // The subtraction is unsigned, so units below 0xD800 wrap to huge values and one comparison
    // rules out both sides of the surrogate range.
    if (first - kHighSurrogate >= 2 * kSurrogateSpan) return first;
    if (first >= kLowSurrogate || !json.starts_with("\\u")) return kReplacementCharacter;

    const std::string_view afterFirst = json;
    Take(2);
    const char32_t low = ParseCodeUnit() - kLowSurrogate;
    if (low < kSurrogateSpan) return kFirstPairedCodePoint + (first - kHighSurrogate) * kSurrogateSpan + low;
    json = afterFirst;
    return kReplacementCharacter;
  }

  NVSJsonValue ParseNumber() {
    const std::string_view word = NextWord();
    // The spelling decides the type: 12 becomes an integer, 12.0 and 1e3 become floating-point
    // values. A word that the parse helpers refuse becomes 0 and does not stop the reading.
    if (word.find_first_of(".eE") == word.npos) return TryParseLong(word).value_or(0);
    return TryParseDouble(word).value_or(0);
  }

  std::string_view json;  // what is left to read
  int depth = 0;
};

}  // namespace

std::string NVSJSON::Serialize(const NVSNode& node) { return Serialize(node, 0); }

std::string NVSJSON::Serialize(const NVSNode& node, size_t expectedSize) {
  Serializer serializer;
  serializer.builder.reserve(expectedSize);
  serializer.WriteNode(node);
  return std::move(serializer.builder);
}

std::shared_ptr<const std::string> NVSJSON::SerializeTable(const NVSNode& root, size_t expectedSize) {
  Serializer serializer;
  serializer.inTable = true;
  serializer.builder.reserve(expectedSize);
  serializer.WriteNode(root);
  // The offsets hold in the moved string too, but the items may take their places only now that
  // the text is final.
  auto text = std::make_shared<const std::string>(std::move(serializer.builder));
  for (const auto& [item, at, length] : serializer.written) item->KeepTextIn(text, at, length);
  return text;
}

NVSJsonValue NVSJSON::Deserialize(MaybeText text) {
  // The parser would throw on an empty text, so that case is settled first.
  if (IsNullOrEmpty(text)) return nullptr;
  return Parser(*text).ParseValue();
}

NVSJsonValue NVSJSON::ParseTable(std::string_view tableName, std::string_view json) {
  NVSJsonValue content = Deserialize(json);
  // The comparison is exact, so a text of blanks alone, which also parses to null, counts as
  // damaged.
  if (content.is_null() && !json.empty() && json != "null") throw ParseError(fmt::format("{} is damaged", tableName));
  return content;
}

NVSJsonValue NVSJSON::ParseStrict(std::string_view text) {
  // The check covers the whole text, including what follows the first value, which the parser
  // would leave unread. The parser's depth limit still applies afterwards.
  if (!NVSJsonValue::accept(text)) throw ParseError("not JSON");
  return Deserialize(text);
}

const NVSJsonValue& NVSJSON::At(const NVSJsonValue& root, std::string_view path) {
  static const NVSJsonValue nothing;
  const NVSJsonValue* value = &root;
  for (const std::string_view name : Split(path, '.')) {
    // On a value that is not an object, find gives end(), so a path that runs through a number or
    // a list also leads to nothing.
    const auto member = value->find(name);
    if (member == value->end()) return nothing;
    value = &*member;
  }
  return *value;
}

OptionalText NVSJSON::TextAt(const NVSJsonValue& root, std::string_view path) {
  const NVSJsonValue& value = At(root, path);
  return value.is_string() ? OptionalText(value.get<std::string>()) : std::nullopt;
}

std::optional<int64_t> NVSJSON::IntegerAt(const NVSJsonValue& root, std::string_view path) {
  const NVSJsonValue& value = At(root, path);
  return value.is_number_integer() ? std::optional(value.get<int64_t>()) : std::nullopt;
}

}  // namespace fern
