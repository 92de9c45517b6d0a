/*
 * Expands a sheet with one row per article into table rows, texts and art recipes. Each row
 * becomes a Member, whose id gives its chain and its place in it. Derive fills in the cells that
 * follow from that place, which needs the ids of the whole sheet, so it runs in a second pass
 * after ReadMember. The writers then pick the columns that concern them, and Listing puts each row
 * on the line that it had in the sheet.
 */
#include "pack/chains.h"

#include <algorithm>

#include "base/errors.h"
#include "base/format.h"
#include "base/lists.h"
#include "base/ordered_map.h"
#include "base/ordered_set.h"
#include "base/parse.h"
#include "pack/sheet.h"

namespace fern::pack {
namespace {

using Cells = OrderedMap<std::string, std::string>;  // by column

// Id 1203 is member 3 of chain 12, so a chain holds at most 99 members.
constexpr int kIdsPerChain = 100;
// These feed the texts, the recipes or Derive, and are kept out of table_article, which takes the
// columns that have no known prefix.
constexpr std::string_view kOwnColumns[] = {"id", "en", "cn", "picture", "about_en", "about_cn"};

// A table, and the prefix that sends a column to it.
struct Target {
  std::string_view prefix;
  std::string_view table;
};
constexpr Target kTargets[] = {
    {"sprite.", "table_sprite"},
    {"", "table_article"},
    {"merge.", "table_merge"},
    {"book.", "table_encyclopaedia"},
};

struct Member {
  int line = 0;
  int id = 0;
  Cells cells;
};

// A text that is written line by line, each at the number of the line that it comes from.
class Listing {
 public:
  void Put(int line, std::string_view content) {
    for (; lines < line - 1; ++lines) text += '\n';
    text.append(content).push_back('\n');
    ++lines;
  }

  std::string text;

 private:
  int lines = 0;
};

std::string Quote(std::string_view cell) { return '"' + ReplaceAll(cell, "\"", "\"\"") + '"'; }

// Derive writes these names into the table cells, and the text and art files define them, so both
// sides must go through the same functions.
std::string NameKey(int id) { return Format("article_name_{0}", id); }
std::string AboutKey(int id) { return Format("article_about_{0}", id); }
std::string PictureName(int id) { return Format("article_{0}", id); }

// The empty prefix matches what no other target claims. Targets are told apart by address, so
// target must be an element of kTargets and not a copy.
bool BelongsTo(std::string_view column, const Target& target) {
  if (!target.prefix.empty()) return column.starts_with(target.prefix);
  return !Contains(kOwnColumns, column) && std::ranges::none_of(kTargets, [&](const Target& other) {
    return &other != &target && BelongsTo(column, other);
  });
}

Member ReadMember(const SheetLine& header, const SheetLine& line) {
  if (line.cells.size() > header.cells.size()) throw ParseError("the row has more cells than the header has columns");
  Member member = {line.number, ParseInt(line.At(0)), {}};
  // Refuses 1200, whose remainder is 0, and negative ids, whose remainder is never above 0.
  if (member.id % kIdsPerChain < 1) throw ParseError("an id ends in the member's number, counted from 01");
  for (size_t i = 1; i < line.cells.size(); ++i) {
    // An absent cell is left out, so that Derive can supply it.
    if (line.cells[i]) member.cells.Set(OrEmpty(header.At(i)), *line.cells[i]);
  }
  return member;
}

// Adds the cells that follow from a member's place in its chain, unless its line gives them.
void Derive(Member& member, const OrderedSet<int>& ids) {
  const int number = member.id % kIdsPerChain;
  // Asking each member for the one before it is enough to rule out gaps down to 01.
  if (number > 1 && !ids.Contains(member.id - 1)) throw ParseError(Format("the chain lacks {0}", member.id - 1));
  Cells& cells = member.cells;
  cells.TryAdd("Name", cells.GetOr("en"));
  cells.TryAdd("Namekey", NameKey(member.id));
  if (cells.Contains("about_en")) cells.TryAdd("DescriptKey", AboutKey(member.id));
  if (cells.Contains("picture")) cells.TryAdd("Image", PictureName(member.id));
  // A thing that belongs to no chain has no level to show, whatever its number.
  const std::string* chain = cells.Find("merge.ChainGroupID");
  cells.TryAdd("ArticleLevel", chain && chain->starts_with('-') ? "1" : ToText(number));
  cells.TryAdd("merge.ChainGroupID", ToText(member.id / kIdsPerChain));
  cells.TryAdd("merge.ChainNumber", ToText(number));
  if (ids.Contains(member.id + 1)) cells.TryAdd("merge.OutputStandardID", ToText(member.id + 1));
  // Must follow the line above: the last member of a chain has no next id and, unless its row
  // names an output, gets no merging by default.
  if (!cells.Contains("merge.OutputStandardID")) cells.TryAdd("EnableMerge", "0");
}

std::string TableText(const std::vector<Member>& members, const Target& target, int headerLine) {
  OrderedSet<std::string> columns;
  for (const Member& member : members) {
    for (const auto& [column, cell] : member.cells) {
      if (BelongsTo(column, target)) columns.Add(column);
    }
  }
  std::string header = "id";
  for (const std::string& column : columns) header += ',' + column.substr(target.prefix.size());

  Listing listing;
  listing.Put(headerLine, header);
  // The book has one row for a chain, which its first member writes.
  const bool isBook = target.prefix == "book.";
  for (const Member& member : members) {
    std::string row = isBook ? member.cells.At("merge.ChainGroupID") : ToText(member.id);
    if (isBook && (member.id % kIdsPerChain > 1 || row.starts_with('-'))) continue;
    for (const std::string& column : columns)
      row += ',' + (member.cells.Contains(column) ? Quote(member.cells.At(column)) : "");
    listing.Put(member.line, row);
  }
  return listing.text;
}

std::string TextsText(const std::vector<Member>& members, int headerLine, std::string (*keyOf)(int),
                      const std::string& prefix) {
  Listing listing;
  listing.Put(headerLine, "key,en,cn");
  for (const Member& member : members) {
    // The same condition as for DescriptKey in Derive, so that a derived key is given just where
    // its text exists.
    if (!prefix.empty() && !member.cells.Contains(prefix + "en")) continue;
    std::string row = keyOf(member.id);
    for (const char* language : {"en", "cn"}) {
      const std::string* text = member.cells.Find(prefix + language);
      row += ',' + (text ? Quote(*text) : "");
    }
    listing.Put(member.line, row);
  }
  return listing.text;
}

std::string ArtText(const std::vector<Member>& members, int headerLine) {
  Listing listing;
  listing.Put(headerLine, "use article");
  for (const Member& member : members) {
    const std::string* recipe = member.cells.Find("picture");
    // A picture may bring options before its own colon: "size=64 : cup" becomes "article_1203
    // size=64 : cup", while "cup" becomes "article_1203 : cup".
    if (recipe)
      listing.Put(member.line, PictureName(member.id) + (ContainsText(*recipe, " : ") ? " " : " : ") + *recipe);
  }
  return listing.text;
}

}  // namespace

std::vector<SourceFile> ExpandChains(PackContext& context, const SourceFile& file) {
  const std::vector<SheetLine> lines = ReadSheet(context, file);
  if (lines.empty()) return {};
  const SheetLine& header = lines.front();
  const auto attempt = [&](int line, const auto& step) {
    try {
      step();
    } catch (const ParseError& error) {
      context.Error(file, line, error.what());
    }
  };

  std::vector<Member> members;
  OrderedSet<int> ids;
  for (const SheetLine& line : std::span(lines).subspan(1)) {
    attempt(line.number, [&] { ids.Add(members.emplace_back(ReadMember(header, line)).id); });
  }
  for (Member& member : members) attempt(member.line, [&] { Derive(member, ids); });
  // Any error in the context stops the expansion, also one reported before this file was read.
  if (!context.Errors().empty()) return {};

  std::vector<SourceFile> files;
  const auto add = [&](std::string name, std::string text) {
    files.push_back({std::move(name), file.path, file.layer, std::move(text)});
  };
  for (const Target& target : kTargets) {
    add(Format("tables/{0}/{1}", target.table, file.name), TableText(members, target, header.number));
  }
  add("texts/names/" + file.name, TextsText(members, header.number, &NameKey, ""));
  add("texts/about/" + file.name, TextsText(members, header.number, &AboutKey, "about_"));
  add(Format("art/{0}.art", file.name), ArtText(members, header.number));
  return files;
}

}  // namespace fern::pack
