#include "pack/drop_rows.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/format.h"
#include "base/parse.h"

namespace fern::pack {
namespace {

constexpr int kTakenAtOnce = -1;  // Priority: taken whenever a pick reaches the row

}  // namespace

void CheckDropRows(PackContext& context, const Tables& tables) {
  const auto found = tables.find("table_drop");
  if (found == tables.end()) return;
  const TableSource& drops = found->second;
  // By drop id and repository: whether it excludes repeats, which its first row says, and its first row of Priority -1.
  struct Repository {
    bool seen = false;
    bool excludesRepeats = false;
    std::optional<std::string> takenAtOnce;
  };
  std::map<std::pair<std::string, std::string>, Repository> repositories;
  // In the order that the game reads them: by id when every id is a number, else as written.
  std::vector<std::pair<int64_t, std::string_view>> order;
  bool numbered = true;
  for (const auto& [id, row] : drops.rows) {
    const std::optional<int64_t> number = TryParseLong(id);
    numbered &= number.has_value();
    order.emplace_back(number.value_or(0), id);
  }
  if (numbered) std::ranges::sort(order);
  for (const auto& [number, id] : order) {
    const TableSource::Row& row = drops.rows.At(id);
    Repository& repository = repositories[{CellText(drops, row, "DropId"), CellText(drops, row, "Respositories")}];
    if (!repository.seen) {
      repository.seen = true;
      repository.excludesRepeats = TryParseInt(CellText(drops, row, "ExcludeRepeat")).value_or(0) != 0;
    }
    const int priority = TryParseInt(CellText(drops, row, "Priority")).value_or(0);
    if (repository.excludesRepeats || (priority != kTakenAtOnce && priority < 1)) continue;
    if (repository.takenAtOnce) {
      Refuse(context, row,
             Format("drop row {0} can never be given: row {1} before it in its repository has Priority -1, which "
                    "every pick takes first; give that row a repository of its own, or the repository ExcludeRepeat 1",
                    id, *repository.takenAtOnce));
    } else if (priority == kTakenAtOnce) {
      repository.takenAtOnce = std::string(id);
    }
  }
}

}  // namespace fern::pack
