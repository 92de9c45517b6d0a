#include "config/table.h"

#include "base/lists.h"
#include "config/game_assist.h"
#include "platform/app/log.h"

namespace fern {

void Table::Load(std::string_view content) {
  const std::string_view text = texts.emplace_back(content);
  size_t offset = 0;
  std::vector<std::string_view> line;
  const auto readLine = [&] {
    GameAssist::readCsvLine(text, offset, line, texts);
    return !line.empty();
  };
  if (!readLine()) return;

  std::vector<int> positions = {-1};  // the id is no field
  for (size_t i = 1; i < line.size(); ++i) positions.push_back(AddColumn(line[i]));

  while (readLine()) {
    std::vector<std::string_view>& cells = rows[AddRow(line[0])];
    if (line.size() > positions.size()) {
      platform::Log::Error(name + "表错了, id为：" + std::string(line[0]));
      return;
    }
    cells.resize(columns.Count());
    for (size_t i = 1, count = line.size(); i < count; ++i) cells[positions[i]] = line[i];
  }
}

MaybeText Table::Get(int row, std::string_view field) const {
  const int* column = columns.Find(field);
  const std::vector<std::string_view>& cells = rows[row];
  if (!column || *column >= Count(cells) || !cells[*column].data()) return std::nullopt;
  return cells[*column];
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

int Table::AddRow(std::string_view id) {
  if (rowByIds.TryAdd(id, Count(rows))) {
    ids.emplace_back(id);
    rows.emplace_back();
  }
  return rowByIds.At(id);
}

}  // namespace fern
