/*
 * Gathers the data of a habitat popup while the model is built, following ids from table to table:
 * the group's row gives the building and the article's merge row gives the chain, so those ids
 * must be read before the names that depend on them.
 */
#include "map/plots/views/ui_pop_up_habitat_model.h"

#include "base/format.h"
#include "base/parse.h"
#include "config/table_datas.h"
#include "config/table_row.h"

namespace fern {

UIPopUpHabitatModel::UIPopUpHabitatModel(const std::string& groupTableId, int articleTableId)
    : UIPopUpBaseModel(PopUpType::Habitat), groupTableId(groupTableId), articleTableId(articleTableId) {
  const TableRow group("table_level_cloudgroup", groupTableId);
  groupId = group.Int("GroupID", 0);
  buildingTableId = group.Int("Structure", 0);
  chainId = TableRow("table_merge", articleTableId).Int("ChainGroupID", 0);
  articleName = GetLocalName(articleTableId);
  buildingName = GetLocalName(buildingTableId);
  chainName = TableRow("table_encyclopaedia", chainId).Text("ChainGroupNameKey");
  quality = TableRow("table_article", articleTableId).Int("ArticleQuality", 0);
  qualityName = Format("生物珍稀度文字key{0}", quality);
}

std::string UIPopUpHabitatModel::GetLocalName(int tableId) {
  if (tableId < 1) return {};
  // Type 1 is looked up as an article; any other type, even one that does not parse, as a
  // creature.
  if (TryParseLong(TableDatas::GetDataSprite(tableId, "Type")).value_or(0) == 1) {
    return TableRow("table_article", tableId).Text("Namekey");
  }
  return TableRow("table_creature", tableId).Text("NameKey");
}

}  // namespace fern
