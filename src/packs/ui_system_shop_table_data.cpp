/*
 * Loads the offer packs from their table and indexes them by id, by group and by whether they
 * carry a trigger expression. Init turns each row's cells into a pack and hands it to Add, which
 * fills the three indexes. SetTriggerExpression splits the expression into its trigger ids and
 * notes which operators it uses.
 */
#include "packs/ui_system_shop_table_data.h"

#include <algorithm>

#include "base/format.h"
#include "base/parse.h"
#include "config/table_row.h"

namespace fern {
namespace {

bool Contains(const std::vector<std::string>& texts, const std::string& text) {
  return std::ranges::find(texts, text) != texts.end();
}

// "x,y" as a point with z 0; a cell with fewer than two numbers leaves the missing ones 0.
Vec3 ReadPair(const TableRow& row, std::string_view column) {
  // Numbers after the second are ignored and an unreadable one counts as 0: "1,2,3" gives (1, 2,
  // 0) and "a,5" gives (0, 5, 0).
  Vec3 point{0};
  int index = 0;
  for (const std::string& part : row.Texts(column, ',')) {
    if (index > 1) break;
    point[index++] = TryParseFloat(part).value_or(0);
  }
  return point;
}

}  // namespace

// For "(12&15)|12" both operators are found, so the kind is Combin, triggerID_single stays empty
// and the operands are 12 and 15. A plain "12" gives None, with 12 both as the single id and as
// the only operand.
void UISystemShopTableData::SetTriggerExpression(const std::string& expression) {
  LogicalExpression = expression;
  const bool hasAnd = expression.find('&') != std::string::npos;
  const bool hasOr = expression.find('|') != std::string::npos;
  logicalSymbolType = hasAnd && hasOr ? eLogicalSymbolType::Combin
                      : hasAnd        ? eLogicalSymbolType::Pure_and
                      : hasOr         ? eLogicalSymbolType::Pure_or
                                      : eLogicalSymbolType::None;
  triggerID_single.reset();
  if (!hasAnd && !hasOr) triggerID_single = expression;
  triggerID_multiple.clear();
  std::string operand;
  const auto flush = [&] {
    if (!operand.empty() && !Contains(triggerID_multiple, operand)) triggerID_multiple.push_back(operand);
    operand.clear();
  };
  for (const char c : expression) {
    if (c == '&' || c == '|' || c == '(' || c == ')')
      flush();
    else
      operand += c;
  }
  // The last operand may have no operator after it, so it is stored here.
  flush();
}

void UISystemShopData::Init() {
  if (m_hasInit) return;
  for (const TableRow& row : TableRow::All(TableName)) {
    UISystemShopTableData pack;
    pack.systemID = TryParseInt(row.IdText()).value_or(0);
    pack.payType = static_cast<PayType>(row.Int("CurrencyType", 0));
    pack.price = row.Float("Price", 0);
    pack.appleShopID = row.Text("AppleshopID");
    pack.uiTemplate = row.Text("Template");
    const int hours = row.Int("PeriodOfValidity", 0);
    // Hours become seconds, 2 giving 7200, while 0 and the negative marks pass unchanged.
    pack.EffectiveTime = hours >= 1 ? hours * 3600 : hours;
    pack.Discount = row.Text("Discount");
    for (int n = 1; n <= 8; ++n) {
      const int goodsType = row.Int(Format("GoodsType{0}", n), 0);
      // An unused slot is skipped, and the later slots are still read.
      if (goodsType == -1) continue;
      pack.goodsList.emplace_back(goodsType, row.Int(Format("IDOrNumber_GoodsType{0}", n), 0),
                                  row.Int(Format("Quantity{0}", n), 0), row.Text(Format("GoodsImage{0}", n)));
    }
    pack.iconAtlas = row.Text("Atlas");
    pack.icon = row.Text("GiftIcon");
    pack.groupID = row.Int("GroupID", 0);
    pack.unlockType = row.Int("UnlockType", 0);
    if (const std::string trigger = row.Text("TriggerID"); trigger != "-1") pack.SetTriggerExpression(trigger);
    pack.nameKey = row.Text("NameKey");
    pack.descKey = row.Text("BBKey");
    for (const std::string& part : row.Texts("DisplayLocation", '&'))
      if (const std::optional<int> level = TryParseInt(part)) pack.displayLevelIDs.push_back(*level);
    pack.toLevelID = row.Int("ToLevelID", 0);
    pack.HideOrNotAfterPurchased = row.Int("Hide", 0) == -1;
    pack.BalloonID = row.Int("BubbleBallID", 0);
    pack.BustName = row.Text("Bust");
    // Unless both cells are filled, position and scale stay zero.
    if (!row.Text("Position").empty() && !row.Text("Scale").empty()) {
      pack.BustLocalPosition = ReadPair(row, "Position");
      pack.BustLocalScale = ReadPair(row, "Scale");
    }
    pack.TriggerLimit_Period = row.Int("Days", 0);
    pack.TriggerLimit_Times = row.Int("DaysNum", 0);
    Add(std::move(pack));
  }
  m_hasInit = true;
}

void UISystemShopData::Add(UISystemShopTableData row) {
  // Copied first, because the last line moves the row away.
  const int id = row.systemID;
  if (row.groupID > 0) {
    std::vector<int>& group = groupID2SystemIDsDic.GetOrAdd(row.groupID);
    group.push_back(id);
  }
  if (!row.LogicalExpression.empty() && std::ranges::find(allPackIDs_TriggerPack, id) == allPackIDs_TriggerPack.end())
    allPackIDs_TriggerPack.push_back(id);
  systemShopTableDataDic.Set(id, std::move(row));
}

}  // namespace fern
