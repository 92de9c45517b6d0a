/*
 * Reads hand-written CSV into lines of cells, and handles the packed form of the same tables.
 * ReadSheet moves one view along the text: CellEnd finds where the next cell stops, and CellOf
 * takes off its blanks and quotes. AppendCell goes the other way and builds a table's text cell by
 * cell, while ReadPackedTable reads such a table back from the content folder.
 */
#include "pack/sheet.h"

#include <algorithm>

#include "base/format.h"
#include "config/config_files.h"
#include "config/game_assist.h"

namespace fern::pack {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Where the cell that starts the text ends; npos when a quote is left open.
size_t CellEnd(std::string_view text) {
  bool quoted = false;
  const char* const end = text.data() + text.size();
  for (const char* unit = text.data(); unit != end; ++unit) {
    // A doubled quote flips this twice, so only a lone quote opens or closes a stretch where
    // commas and line feeds belong to the cell.
    if (*unit == '"') quoted = !quoted;
    if (!quoted && (*unit == ',' || *unit == '\n')) return unit - text.data();
  }
  return text.npos;
}

// A quote inside a cell that does not begin with one is kept, as in <color="red">.
OptionalText CellOf(std::string_view written) {
  const std::string_view cell = Trim(written);
  if (cell.empty()) return std::nullopt;
  const bool quoted = cell.size() >= 2 && cell.starts_with('"') && cell.ends_with('"');
  return quoted ? ReplaceAll(cell.substr(1, cell.size() - 2), "\"\"", "\"") : std::string(cell);
}

}  // namespace

std::vector<SheetLine> ReadSheet(PackContext& context, const SourceFile& file) {
  // The added line feed ends the last cell too, so CellEnd can fail only on an open quote.
  const std::string content = file.Read() + '\n';
  std::string_view rest = content;
  if (rest.starts_with(kByteOrderMark)) rest.remove_prefix(kByteOrderMark.size());

  std::vector<SheetLine> lines;
  for (int number = 1; !rest.empty(); ++number) {
    const size_t lineEnd = rest.find('\n');
    if (const std::string_view text = Trim(rest.substr(0, lineEnd)); text.empty() || text.starts_with('#')) {
      rest.remove_prefix(lineEnd + 1);
      continue;
    }
    SheetLine line{number, {}};
    for (bool more = true; more;) {
      const size_t end = CellEnd(rest);
      if (end == rest.npos) {
        context.Error(file, line.number, "a quote is never closed");
        return lines;
      }
      // A quoted cell may span lines; without this count, the numbers of all later lines would be
      // too low.
      number += std::count(rest.data(), rest.data() + end, '\n');
      line.cells.push_back(CellOf(rest.substr(0, end)));
      more = rest[end] == ',';
      rest.remove_prefix(end + 1);
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

void AppendCell(std::string& csv, std::string_view cell, bool last) {
  if (cell.find_first_of(",\"\r\n") == cell.npos) {
    csv += cell;
  } else {
    // The cell say "hi" is written as "say ""hi""".
    csv += '"' + ReplaceAll(cell, "\"", "\"\"") + '"';
  }
  csv += last ? '\n' : ',';
}

std::string PackedTablePath(std::string_view table) {
  return Format("{0}/{1}{2}", ConfigFiles::kTableFolder, table, ConfigFiles::kTableExtension);
}

std::string TableDefaultsPath(std::string_view table) { return Format(".defaults/{0}.csv", table); }

std::vector<std::vector<std::string>> ReadPackedTable(std::string_view table) {
  // A table that cannot be read gives no lines, not even a header.
  const std::string csv = platform::Files::Read(platform::Files::ContentFolder() / PackedTablePath(table)).value_or("");
  std::vector<std::vector<std::string>> lines;
  for (size_t offset = 0; offset < csv.size();) lines.push_back(GameAssist::readCsvLine(csv, offset));
  return lines;
}

}  // namespace fern::pack
