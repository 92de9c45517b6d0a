/*
 * Chooses the chest that a level gives from the rows of table_level_box. A lookup loads the table
 * on first use and takes the first row that fits the box type and the map size; it then either
 * names that row's first chest or draws between its two. The rows stay in table order, on which
 * the match depends.
 */
#include "progression/ui_box_data.h"

#include "config/table_row.h"
#include "core/util/fixed_random.h"
#include "progression/epitaph_proxy.h"

namespace fern {

void UIBoxData::Init() {
  // The flag, not the row count, tells that the table was read, so even an empty table is read
  // once.
  if (m_hasInit) return;
  m_hasInit = true;
  for (const TableRow& row : TableRow::All("table_level_box")) {
    m_boxTableDatas.push_back({
        .boxType = row.Int("BoxType", 0),
        .landNum = row.Int("JudgeValue", 0),
        .box1Id = row.Int("Box1Id", 0),
        .box1Weight = row.Int("Box1Value", 0),
        .box1UnlockTime = row.Int("Box1Time", 0),
        .box1UnlockPay = row.Int("Box1Cost", 0),
        .box1Advertisement = row.Int("Advertisement1", 0),
        .box2Id = row.Int("Box2Id", 0),
        .box2Weight = row.Int("Box2Value", 0),
        .box2UnlockTime = row.Int("Box2Time", 0),
        .box2UnlockPay = row.Int("Box2Cost", 0),
        .box2Advertisement = row.Int("Advertisement2", 0),
        .GetSound = row.Text("GetSound"),
        .UnlockSound = row.Text("UnlockSound"),
    });
  }
}

// The rows of a box type are tiers by the size of the home map, in rising order.
const UIBoxTabData* UIBoxData::Match(int boxType, int landNum) {
  Init();
  for (const UIBoxTabData& row : m_boxTableDatas) {
    // With limits 10, 20 and 30, a map of 15 or 20 cells takes the row of 20, and one of 31 finds
    // none.
    if (row.boxType == boxType && row.landNum >= landNum) return &row;
  }
  return nullptr;
}

// Makes no draw, so the chest from GetBoxData may be the other one.
int UIBoxData::GetBoxId(int boxType, int landNum) {
  const UIBoxTabData* row = Match(boxType, landNum);
  return row ? row->box1Id : -1;
}

Ptr<TreasureBoxData> UIBoxData::GetBoxData(int boxType, int landNum) {
  const UIBoxTabData* row = Match(boxType, landNum);
  return row ? JudgeBoxWeight(*row) : nullptr;
}

// Ten equal outcomes: the first tenth parts of the second chest's share give it, the rest the first.
Ptr<TreasureBoxData> UIBoxData::JudgeBoxWeight(const UIBoxTabData& row) {
  const int outcome = Make<FixedRandom>()->Next(0, 9);
  // Whole tens count: a share of 30 or 35 wins on outcomes 0 to 2, and one below 10 never wins.
  if (outcome < row.box2Weight / 10) {
    return Make<TreasureBoxData>(row.box2Id, row.box2UnlockTime, row.box2UnlockPay, row.GetSound, row.UnlockSound,
                                 row.box2Advertisement);
  }
  return Make<TreasureBoxData>(row.box1Id, row.box1UnlockTime, row.box1UnlockPay, row.GetSound, row.UnlockSound,
                               row.box1Advertisement);
}

}  // namespace fern
