/*
 * Turns an item's type and id into the icon and texts of the tips panel. The type is tried as a
 * token's id first; failing that, the sprite table tells the kind of the id, and the kind selects
 * the table and columns to read. The line about where the item is found is worked out separately,
 * and both go to the view in one call.
 */
#include "ui/popups/ui_common_show_msg_tips_presenter.h"

#include "base/parse.h"
#include "config/localization.h"
#include "config/table_datas.h"
#include "core/game_constants.h"
#include "ui/popups/ui_common_show_msg_tips_model.h"
#include "ui/popups/ui_common_show_msg_tips_view.h"

namespace fern {
namespace {

using Item = UICommonShowMsgTipsView::Item;

// Where a kind of item keeps its description. A kind without quality or level names no column for them.
struct Columns {
  // An empty column name makes Read use its fallback instead of looking in the table.
  std::string_view table, name, message, quality, level;
};

constexpr Columns kToken = {"table_token", "NameKey", "DescriptKey", "TokenChr", ""};
constexpr Columns kArticle = {"table_article", "Namekey", "DescriptKey", "ArticleQuality", "ArticleLevel"};
constexpr Columns kCreature = {"table_creature", "NameKey", "DesKey", "CreatureQuality", "CreatureLevel"};
constexpr Columns kThunder = {"table_weather_thunder", "NameKey", "DesKey", "Quality", "Level"};
constexpr Columns kBubble = {"table_bubble", "NameTextKey", "DescribeKey", "", ""};

// A missing cell gives an empty name or message, but "1" for quality and level, since the view
// builds picture names from the quality. A bubble therefore always reads as quality 1, level 1.
// The item holds views of the text, not copies.
Item Read(const Columns& columns, RowId row, int iconId) {
  const auto cell = [&](std::string_view field, std::string_view otherwise) {
    return field.empty() ? otherwise : TableDatas::GetData(columns.table, row, field).value_or(otherwise);
  };
  return {iconId, cell(columns.name, ""), cell(columns.message, ""), cell(columns.quality, "1"),
          cell(columns.level, "1")};
}

Item Describe(int64_t type, int id) {
  // A token has its icon in a column of its own; the other kinds use their id as the icon.
  if (TableDatas::HasTokenID(type)) return Read(kToken, type, ParseInt(TableDatas::GetDataToken(type, "TokenIcon")));
  switch (TableDatas::HasSpriteID(id) ? ParseLong(TableDatas::GetDataSprite(id, "Type")) : 0) {
    case GameConstants::GAMEOBJECT_SPRITE_ARTICLE:
    case GameConstants::GAMEOBJECT_CLOUD: return Read(kArticle, id, id);
    case GameConstants::GAMEOBJECT_SPRITE_BIOLOGY: return Read(kCreature, id, id);
    case GameConstants::GAMEOBJECT_SPRITE_THUNDER: return Read(kThunder, id, id);
    case GameConstants::GAMEOBJECT_SPRITE_BUBBLE: return Read(kBubble, id, id);
    // An unknown kind still shows its icon, with no name or message and the default quality and
    // level.
    default: return {.iconId = id};
  }
}

// Empty when there is nothing to say.
std::string PlaceFound(const UICommonShowMsgTipsModel& model) {
  // The model's own words win over any level. The two special levels are tested before the general
  // check, which would otherwise give them the common text.
  if (!model.toSendMsg.empty()) return model.toSendMsg;
  if (model.toLevelId == GameConstants::HeroicInstanceLevelID) return Localize("道具tips文字key4");
  if (model.toLevelId == GameConstants::HomeLandLevelID) return Localize("道具tips文字key2");
  return TableDatas::HasLevelID(model.toLevelId) ? Localize("道具tips文字key3") : "";
}

}  // namespace

void UICommonShowMsgTipsPresenter::SetShowData(const UICommonShowMsgTipsModel& model) const {
  const std::string place = PlaceFound(model);
  // The lead-in is added only to a known place, so an unknown one leaves the line blank instead of
  // showing a lead-in with nothing after it.
  View().ShowItem(Describe(model.type, model.id), place.empty() ? place : Localize("道具tips文字key1") + place);
}

}  // namespace fern
