#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace fern {

struct DropEntityData;

// When a row of a drop group may be given: always, or while the game is in some state.
enum class DropFilterType {
  NONE = -1,
  ARTICLE_ON_MAP = 1,   // an article of a kind stands on the map
  PERSON = 2,           // a chain is among those that its chain group drops now
  CROP = 3,             // a chain is begun in the book, at some home levels and seasons
  ORDER_ITEM = 4,       // a chain is complete in the book, at some home levels and seasons
  BUFF = 5,             // an activity and its buff run
  SCHEDULE_TASK = 6,    // the decoration of the home is at some point
  SUPER_ORE_ORDER = 7,  // an activity runs
};

// Turns a drop-table row that names a drop group into one of the group's rows that the game allows now.
class DropFilter {
 public:
  static constexpr const char* tableName = "table_drop_group";
  // The item type of a drop-table row that names a group.
  static constexpr int64_t dropGroup = 99999999;

  // Appends at most one record, drawn by the weights of the rows allowed now.
  void Filter(const DropEntityData& data, std::vector<DropEntityData>& list) const;
  // Appends a record for each allowed row, with its share of the chance.
  void Probaility(const DropEntityData& data, std::vector<DropEntityData>& list) const;

  // The group's allowed rows, adding their weights to the total.
  std::vector<std::string> GetList(const DropEntityData& data, int& total) const;
  bool EnableDrop(const std::string& key) const;

  bool ArticleOnMap(const std::string& key) const;
  bool Person(const std::string& key) const;
  bool Crop(const std::string& key) const;
  bool OrderItem(const std::string& key) const;
  bool Buff(const std::string& key) const;
  bool ScheduleTask(const std::string& key) const;
  bool SuperOreSpine(const std::string& key) const;
  bool LevelValid(const std::string& key) const;
  bool SeasonValid(const std::string& key) const;
  bool TaskDesignMark(const std::string& key, int mark, const std::vector<int>& tasks) const;
  bool ScheduleDesignMask(const std::string& key, int mark) const;

 private:
  static void ReadTable();
};

// The articles that are never dropped, whatever a table says.
class DropDiscardType {
 public:
  static bool DiscardArticle(int tableId);
  static bool DiscardArticle(const DropEntityData& data);
  // Removes those records, keeping the order of the others.
  static void DiscardArticle(std::vector<DropEntityData>& list);
};

}  // namespace fern
