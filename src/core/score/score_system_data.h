#pragma once

#include <string>
#include <vector>

#include "base/object.h"

namespace fern {

class TableRow;

// One level of one home map: a row of table_homelevel.
class ScoreSystem_TableData : public Object {
 public:
  struct Award {
    int type = 0;
    int articleID = 0;
    int count = 0;
  };

  explicit ScoreSystem_TableData(const TableRow& row);

  std::string id;
  int levelID;  // the map
  int level;
  int score_min;
  int score_max;  // inclusive
  int physical;
  int activityPhysical;
  int orderFormCD;
  std::vector<Award> awardList;
};

// The rows of table_homelevel, by map.
class ScoreSystem_Data {
 public:
  static constexpr char TABLENAME[] = "table_homelevel";

  ScoreSystem_Data();

  // In table order, which is by rising score.
  std::vector<Ptr<ScoreSystem_TableData>> RowsOf(int levelID) const;

 private:
  std::vector<Ptr<ScoreSystem_TableData>> rows;
};

}  // namespace fern
