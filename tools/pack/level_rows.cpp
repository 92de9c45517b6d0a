#include "pack/level_rows.h"

#include <map>

#include "base/errors.h"
#include "base/format.h"
#include "base/parse.h"
#include "map/asset/level_reader.h"
#include "pack/pack_context.h"

namespace fern::pack {
namespace {

// The goals that articles on the map can reach: so many on the map at once, so many made, and a score.
constexpr int kOnTheMapAtOnce = 1;
constexpr int kMadeDuringTheVisit = 2;
constexpr int kScore = 5;

int IntCell(const Tables& tables, std::string_view table, std::string_view id, std::string_view column, int otherwise) {
  const auto found = tables.find(table);
  if (found == tables.end()) return otherwise;
  const TableSource::Row* row = found->second.rows.Find(std::string(id));
  if (!row) return otherwise;
  return TryParseInt(CellText(found->second, *row, column)).value_or(otherwise);
}

// How many merges a group of so many articles of one kind makes at best: two for every full five, and one more for
// a rest of three or four.
int MergesOf(int count) { return count / 5 * 2 + (count % 5 >= 3 ? 1 : 0); }

// The most that a board's articles give when every kind is merged as far as it goes, lowest first.
struct BestOfTheBoard {
  std::map<int, int> atOnce;  // by article: what stands on the map at the end
  std::map<int, int> made;    // by article: what merges made
  int score = 0;
};

// Every kind but `kept` is merged, which stays on the map as it is made.
BestOfTheBoard MergeEverything(const Tables& tables, const LevelConfiguration& level, int kept) {
  BestOfTheBoard best;
  for (const SpriteData& sprite : level.sprites) {
    if (sprite.articleId > 0 && sprite.bubbleType == 0) ++best.atOnce[sprite.articleId];
  }
  // A merge's output comes later in its chain, so one pass in id order carries every merge up.
  for (auto kind = best.atOnce.begin(); kind != best.atOnce.end(); ++kind) {
    const std::string id = ToText(kind->first);
    const int output = IntCell(tables, "table_merge", id, "OutputStandardID", -1);
    if (kind->first == kept || output <= kind->first) continue;
    if (IntCell(tables, "table_article", id, "EnableMerge", 1) == 0) continue;
    const int merges = MergesOf(kind->second);
    if (merges == 0) continue;
    kind->second -= kind->second / 5 * 5 + (kind->second % 5 >= 3 ? 3 : 0);
    best.atOnce[output] += merges;
    best.made[output] += merges;
    best.score += merges * IntCell(tables, "table_article", ToText(output), "Score", 0);
  }
  return best;
}

std::string Goal(int type, int article, int count) {
  if (type == kOnTheMapAtOnce) return Format("have {0} of article {1} at once", count, article);
  if (type == kMadeDuringTheVisit) return Format("make {0} of article {1}", count, article);
  return Format("score {0}", count);
}

}  // namespace

void CheckLevelGoals(PackContext& context, const Tables& tables) {
  const auto found = tables.find("table_level");
  if (found == tables.end()) return;
  std::map<std::string, SourceFile> maps;
  for (const SourceFile& file : context.Sources("levels", kLevelExtension)) maps.emplace(file.name, file);

  const TableSource& levels = found->second;
  for (const auto& [id, row] : levels.rows) {
    for (const char* column : {"Task1Id", "Task2Id", "Task3Id"}) {
      const std::string task = CellText(levels, row, column);
      if (!task.empty() && task != "-1" && !HasRow(tables, "table_task", task))
        Refuse(context, row, Format("level {0}: its task {1} ({2}) is not in the task table", id, task, column));
    }

    const int type = TryParseInt(CellText(levels, row, "CompletedConditionType")).value_or(0);
    if (type != kOnTheMapAtOnce && type != kMadeDuringTheVisit && type != kScore) continue;
    const int article = TryParseInt(CellText(levels, row, "CompletedConditionId")).value_or(0);
    const int count = TryParseInt(CellText(levels, row, "CompletedConditionNum")).value_or(0);
    const std::string goal = Goal(type, article, count);
    if (type != kScore && !HasRow(tables, "table_article", ToText(article))) {
      Refuse(context, row, Format("level {0}: its goal ({1}) names no article", id, goal));
      continue;
    }
    // A level without a map of its own is refused on the way in, with its name, not here.
    const auto map = maps.find(Format("levels/level{0}{1}", id, kLevelExtension));
    if (map == maps.end()) continue;
    Ptr<LevelConfiguration> level;
    try {
      level = ReadLevel(map->second.name, map->second.Read());
    } catch (const ParseError&) {
      continue;  // the levels' own step names the line
    }
    const BestOfTheBoard best = MergeEverything(tables, *level, type == kOnTheMapAtOnce ? article : 0);
    const auto reached = [&](const std::map<int, int>& counts) {
      const auto there = counts.find(article);
      return there == counts.end() ? 0 : there->second;
    };
    const int most = type == kOnTheMapAtOnce       ? reached(best.atOnce)
                     : type == kMadeDuringTheVisit ? reached(best.made)
                                                   : best.score;
    if (most >= count) continue;
    Refuse(context, row,
           Format("level {0}: its goal ({1}) cannot be reached on its board, whose articles give at most {2}", id, goal,
                  most));
  }
}

}  // namespace fern::pack
