/*
 * Merges comma-separated texts into one table and finds their cells again. Load keeps a copy of
 * the text and stores each cell as an offset and a length, counted over all kept texts; Get turns
 * such a pair back into a view through TextOf. The column and row maps use views into the kept
 * texts as keys, so a kept text must not change or move after its load.
 */
#include "config/table.h"

#include "base/errors.h"
#include "base/lists.h"
#include "config/game_assist.h"
#include "platform/app/log.h"

namespace fern {

void Table::Load(std::string_view content) {
  // The whole text is read first, so that the cells that had to be unquoted can follow the content in the one text
  // that this load keeps, and a cell can be told by its place in it.
  std::deque<std::string> unquoted;
  // The views point into content or into unquoted, whose strings keep their addresses because a
  // deque grows at its end without moving them.
  std::vector<std::string_view> fields;
  std::vector<size_t> lineEnds;
  std::vector<std::string_view> line;
  for (size_t offset = 0;;) {
    GameAssist::readCsvLine(content, offset, line, unquoted);
    if (line.empty()) break;
    fields.insert(fields.end(), line.begin(), line.end());
    lineEnds.push_back(fields.size());
  }
  const uint32_t start = starts.empty() ? 0 : starts.back() + static_cast<uint32_t>(texts.back().size());
  size_t size = content.size();
  for (const std::string& cell : unquoted) size += cell.size();
  // Offsets are 32 bits wide and have to stay below kAbsent. The throw comes before the table is
  // changed.
  if (size >= Cell::kAbsent - start) throw Error(name + " is too large to be read");
  std::string& text = texts.emplace_back();
  text.reserve(size);
  text = content;
  std::vector<Cell> cells;
  cells.reserve(fields.size());
  for (const std::string_view field : fields) {
    // The end counts as inside, for an empty last cell. A cell from elsewhere is appended, so
    // after 100 characters of content the first one gets offset 100 in this text.
    const bool inContent = field.data() >= content.data() && field.data() <= content.data() + content.size();
    const size_t offset = inContent ? field.data() - content.data() : text.size();
    if (!inContent) text += field;
    cells.push_back({start + static_cast<uint32_t>(offset), static_cast<uint32_t>(field.size())});
  }
  // TextOf searches starts, so the entry has to be there before the calls below. A text without
  // lines gets one too, which keeps starts and texts in step.
  starts.push_back(start);
  if (lineEnds.empty()) return;

  std::vector<int> positions = {-1};  // the id is no field
  // A later text may order its columns differently: if the table has A and B and the header reads
  // id, B, A, positions becomes {-1, 1, 0}.
  for (size_t i = 1; i < lineEnds[0]; ++i) positions.push_back(AddColumn(TextOf(cells[i])));

  for (size_t number = 1; number < lineEnds.size(); ++number) {
    const size_t first = lineEnds[number - 1];
    const size_t count = lineEnds[number] - first;
    std::vector<Cell>& row = rows[AddRow(TextOf(cells[first]))];
    // The row has been added by now, so a new id stays in the table without cells.
    if (count > positions.size()) {
      platform::Log::Error(name + "表错了, id为：" + std::string(TextOf(cells[first])));
      return;
    }
    row.resize(columns.Count());
    // A shorter line leaves the remaining cells as they were, while an empty cell overwrites with
    // the empty text.
    for (size_t i = 1; i < count; ++i) row[positions[i]] = cells[first + i];
  }
}

std::string_view Table::TextOf(Cell cell) const {
  // Nearly every table is loaded once, so the last load is looked at first.
  size_t load = starts.size() - 1;
  while (starts[load] > cell.offset) --load;
  // With starts {0, 100}, offset 120 is place 20 in the second text. An absent cell must not come
  // here, as its length would take in the rest of the text.
  return std::string_view(texts[load]).substr(cell.offset - starts[load], cell.length);
}

MaybeText Table::Get(int row, std::string_view field) const {
  const int* column = columns.Find(field);
  const std::vector<Cell>& cells = rows[row];
  // A row loaded before a column was added is shorter than columns, hence the bounds test before
  // the cell is read.
  if (!column || *column >= Count(cells) || cells[*column].length == Cell::kAbsent) return std::nullopt;
  return TextOf(cells[*column]);
}

std::vector<MaybeText> Table::FieldsOf(int row) const {
  std::vector<MaybeText> fields;
  for (const auto& [field, position] : columns) {
    if (Get(row, field)) fields.emplace_back(field);
  }
  return fields;
}

int Table::AddColumn(std::string_view field) {
  columns.TryAdd(field, columns.Count());
  return columns.At(field);
}

// ids and rows grow together, so a position means the same row in both. A known id gives its
// present row, which is how a later load merges.
int Table::AddRow(std::string_view id) {
  if (rowByIds.TryAdd(id, Count(rows))) {
    ids.emplace_back(id);
    rows.emplace_back();
  }
  return rowByIds.At(id);
}

}  // namespace fern
