#pragma once

#include <string>
#include <unordered_map>

#include "base/object.h"
#include "merge/drops/sources/survial_data.h"

namespace fern {

// One row of table_weather_thunder: how long a thunder cloud waits and clings, how far it reaches and how often it
// strikes, and how it looks.
struct ThunderArticleTableData {
  explicit ThunderArticleTableData(int thunderId);

  int ThunderID = 0;
  std::string Name;
  std::string Describe;
  int Level = 0;
  float SurvivalTime = 0;  // while it waits to be placed
  int Range = 0;           // rings round the article that it clings to
  float ActivateTime = 0;  // while it clings
  float PeriodTime = 0;    // between two strikes
  std::string AIConfig;
  std::string CommonImage;
  std::string PreviewImage;
  std::string ActivateImage;
  std::string ActivateSound;
  // A waiting cloud leaves nothing when its time is up, and shows no timer.
  SurvialTableData survialData;
};

class IThunderArticleTableDataCache {
 public:
  virtual ~IThunderArticleTableDataCache() = default;
  // Reads a row once, and keeps it.
  virtual const ThunderArticleTableData& GetThunderArticleTableData(int tableID) = 0;
};

// The parsed rows of thunder clouds.
class ThunderArticleTableDataCache : public Object, public IThunderArticleTableDataCache {
 public:
  const ThunderArticleTableData& GetThunderArticleTableData(int tableID) override;

 private:
  std::unordered_map<int, ThunderArticleTableData> tableDic;
};

}  // namespace fern
