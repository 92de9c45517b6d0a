#pragma once

#include <string>
#include <vector>

#include "base/object.h"

namespace fern {

class TreasureBoxData;

// One row of table_level_box: the two chests that a box type gives up to a size of the home map.
struct UIBoxTabData {
  int boxType = 0;
  int landNum = 0;  // the most normal cells of the home map for which the row holds
  int box1Id = 0;
  int box1Weight = 0;
  int box1UnlockTime = 0;
  int box1UnlockPay = 0;
  int box1Advertisement = 0;
  int box2Id = 0;
  int box2Weight = 0;  // in percent, by tens
  int box2UnlockTime = 0;
  int box2UnlockPay = 0;
  int box2Advertisement = 0;
  std::string GetSound;
  std::string UnlockSound;
};

// Draws the chest that a level gives, by its box type and the size of the home map.
class UIBoxData {
 public:
  void Init();
  // The first chest of the matching row; -1 when none matches.
  int GetBoxId(int boxType, int landNum);
  // A new chest, locked; null when no row matches.
  Ptr<TreasureBoxData> GetBoxData(int boxType, int landNum);
  static Ptr<TreasureBoxData> JudgeBoxWeight(const UIBoxTabData& row);

 private:
  const UIBoxTabData* Match(int boxType, int landNum);

  bool m_hasInit = false;
  std::vector<UIBoxTabData> m_boxTableDatas;
};

}  // namespace fern
