/*
 * Merges the text sources into one map by key, settles an id for each text, and writes one
 * localization table per language. ReadTexts takes a sheet line by line, ReadText checks a line,
 * and AddText merges it with what earlier files gave for the key. A faulty line is reported and
 * left out while the rest are still read. Ids are settled before any table is written, so a key
 * has the same id in both languages.
 */
#include <array>
#include <map>

#include "base/errors.h"
#include "base/format.h"
#include "base/ordered_map.h"
#include "base/parse.h"
#include "pack/sheet.h"
#include "pack/steps.h"

namespace fern::pack {
namespace {

// The order here is also the order of the text columns in a sheet and of Text::values.
constexpr std::array<std::string_view, 2> kLanguages = {"en", "cn"};
// The key is column 0 and the languages are 1 and 2, which leaves 3 for the id.
constexpr size_t kIdColumn = kLanguages.size() + 1;
// Texts without a number of their own are numbered from here.
constexpr int kFirstFreeId = 1000000;
constexpr size_t kMostArguments = 16;

struct Text {
  std::array<std::string, kLanguages.size()> values;
  std::optional<int> id;
  std::string place;  // file and line
  int layer = 0;
};

// How many arguments a pattern needs. Throws ParseError for a malformed one.
size_t ArgumentsOf(std::string_view pattern) {
  if (pattern.find_first_of("{}") == pattern.npos) return 0;
  // Tries with no argument, then one more each time, until the pattern formats: "{0} of {1}" fails
  // with none and with one, and gives 2. A malformed pattern fails at each count and its error is
  // let out at kMostArguments.
  for (std::vector<FormatArgument> arguments;; arguments.emplace_back(0)) {
    try {
      FormatList(pattern, arguments);
      return arguments.size();
    } catch (const ParseError&) {
      if (arguments.size() == kMostArguments) throw;
    }
  }
}

std::string Unescape(std::string_view text) { return ReplaceAll(text, "\\n", "\n"); }

// The key comes in already unescaped. `columns` is the width of the sheet's header, 3 or 4; a
// shorter line is accepted as long as both texts are there.
Text ReadText(const SourceFile& file, const SheetLine& line, std::string_view key, size_t columns) {
  if (key.empty()) throw ParseError("the line has no key");
  if (line.cells.size() > columns) throw ParseError("too many cells: quote a text that holds a comma");
  Text text = {{}, {}, Format("{0}:{1}", file.name, line.number), file.layer};
  for (size_t i = 0; i < kLanguages.size(); ++i) {
    const MaybeText value = line.At(i + 1);
    if (!value) throw ParseError(Format("{0} has no {1} text", key, kLanguages[i]));
    // A lone "=" stands for the key itself.
    text.values[i] = *value == "=" ? std::string(key) : Unescape(*value);
  }
  if (ArgumentsOf(text.values[0]) != ArgumentsOf(text.values[1]))
    throw ParseError("the languages need different arguments");
  if (line.At(kIdColumn)) text.id = ParseInt(line.At(kIdColumn));
  return text;
}

// Within one layer a key may be repeated only with the same texts and no conflicting id. A text
// from another layer replaces the earlier one, and inherits its id if it brings none: after id 12,
// a replacement without an id keeps 12.
void AddText(OrderedMap<std::string, Text>& texts, const std::string& key, Text text) {
  if (const Text* earlier = texts.Find(key)) {
    const bool differs = earlier->values != text.values || (earlier->id && text.id && earlier->id != text.id);
    if (differs && earlier->layer == text.layer)
      throw ParseError(Format("{0} reads differently at {1}", key, earlier->place));
    if (!text.id) text.id = earlier->id;
  }
  texts.Set(key, text);
}

void ReadTexts(PackContext& context, const SourceFile& file, OrderedMap<std::string, Text>& texts) {
  const std::vector<SheetLine> lines = ReadSheet(context, file);
  if (lines.empty()) return;
  std::vector<OptionalText> header = {"key", "en", "cn", "id"};
  // The id column is optional, so a narrower header is compared with the first three names only.
  if (lines[0].cells.size() < header.size()) header.pop_back();
  if (lines[0].cells != header)
    return context.Error(file, lines[0].number, "the header must be key,en,cn or key,en,cn,id");

  for (const SheetLine& line : std::span(lines).subspan(1)) {
    try {
      const std::string key = Unescape(line.At(0).value_or(""));
      AddText(texts, key, ReadText(file, line, key, header.size()));
    } catch (const ParseError& error) {
      context.Error(file, line.number, error.what());
    }
  }
}

}  // namespace

void PackTexts(PackContext& context) {
  OrderedMap<std::string, Text> texts;
  for (const SourceFile& file : context.Sources("texts", ".csv")) ReadTexts(context, file, texts);

  // Sorted by id, which sets the order of the written lines. The views point at the keys in
  // `texts`, which must not change from here on.
  std::map<int, std::string_view> keys;
  int freeId = kFirstFreeId;
  for (const auto& [key, text] : texts) {
    // The first text to claim an id keeps it; a later one is reported and stays out of the tables.
    const auto [entry, added] = keys.emplace(text.id ? *text.id : freeId++, key);
    if (!added) context.Error(Format("{0}: the id {1} belongs to {2}", text.place, entry->first, entry->second));
  }

  for (size_t language = 0; language < kLanguages.size(); ++language) {
    std::string csv = "id,TextKey,TextValue\n";
    for (const auto& [id, key] : keys) {
      AppendCell(csv, std::to_string(id), false);
      AppendCell(csv, key, false);
      AppendCell(csv, texts.At(key).values[language], true);
    }
    context.Write(PackedTablePath(Format("table_text_localization_{0}", kLanguages[language])), csv);
  }
}

}  // namespace fern::pack
