/*
 * Turns the sprites on the map into an index of chain group, table id and sprite ids, which the
 * population window draws and merges from. A recount first picks the sprites that count, then
 * groups them, and last corrects the stored population currency. The lookups read the result of
 * the latest recount, so they show nothing new until it runs again. Taking sprites for a merge
 * shortens the id lists but leaves the sprites themselves findable by id.
 */
#include "ai/views/ui_population_model.h"

#include <algorithm>

#include "ads_analytics/obtain_path.h"
#include "base/text.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "heroes/summon/summon_proxy.h"
#include "merge/normal_article.h"
#include "persistence/player.h"
#include "persistence/player/coin_helper.h"
#include "persistence/player/coin_proxy.h"
#include "persistence/player/player_data_helper.h"
#include "sprites/base_sprite.h"
#include "sprites/creatures/character_sprite.h"
#include "sprites/creatures/creature_table_data.h"
#include "sprites/sprite_proxy.h"

namespace fern {
namespace {

using namespace GameConstants;

// The table id under which a counted sprite is listed; 0 for neither kind.
int KeyOf(const BaseSprite& sprite) {
  // A character is listed under the id of its own table row when it has one, and under the
  // sprite's table id otherwise.
  if (sprite.IsType(GAMEOBJECT_SPRITE_BIOLOGY)) {
    if (const auto* character = dynamic_cast<const CharacterSprite*>(&sprite); character && character->TableData) {
      return character->TableData->ID;
    }
    return sprite.TableID();
  }
  if (sprite.IsType(GAMEOBJECT_SPRITE_ARTICLE)) return sprite.TableID();
  return 0;
}

Ptr<CreatureTableData> CreatureOf(const Ptr<BaseSprite>& sprite) {
  const Ptr<CharacterSprite> character = sprite.As<CharacterSprite>();
  return character ? character->TableData : nullptr;
}

}  // namespace

int UIPopulationModel::ChainGroupOf(int tableId) {
  return TryParseInt(OrEmpty(TableRow("table_merge", tableId).Get("ChainGroupID"))).value_or(0);
}

// Clears all three containers before counting, so nothing from an earlier map state survives.
// Pointers handed out by the group lookups are invalid after this call.
void UIPopulationModel::GetPopulationData() {
  m_mergeableSpriteDic.Clear();
  m_diffMergerGorupDic.clear();
  m_mergeGroupIDList.clear();
  const Ptr<SpriteProxy>& sprites = GameServer::GetInstance().spriteProxy;
  if (sprites) {
    for (const Ptr<BaseSprite>& sprite : sprites->GetAllSprites()) Count(sprite);
  }
  for (const auto& [id, sprite] : m_mergeableSpriteDic) {
    const int key = KeyOf(*sprite);
    const int group = ChainGroupOf(key);
    // Keeps the group list free of duplicates: sprites met in groups 5, 2 and 5 give 5 and 2,
    // sorted below to 2 and 5. The window uses positions in this list as tab indexes.
    if (std::find(m_mergeGroupIDList.begin(), m_mergeGroupIDList.end(), group) == m_mergeGroupIDList.end()) {
      m_mergeGroupIDList.push_back(group);
    }
    m_diffMergerGorupDic[group][key].push_back(id);
  }
  std::sort(m_mergeGroupIDList.begin(), m_mergeGroupIDList.end());

  const Player* player = GameServer::GetInstance().player.Get();
  // Without a player or coin data only the currency correction is skipped; the groups are already
  // built.
  if (!player || !player->coin) return;
  // Books the difference, not the total: a count of 12 against a stored 10 adds 2, and a count of
  // 7 adds -3. An equal count books nothing.
  const int difference = GetAllPopulationValue() - player->coin->DragonPower();
  if (difference != 0) {
    CoinHelper::OperationNumber(CoinTypeEnum::DragonPower, difference, MonitorOperation::Plus, BI::ObtainPath::空);
  }
}

// Dead sprites and ids already held are passed over. A person counts when its creature row has an
// id other than -1, an article when it stands on normal cells and its merge row has TEMP equal to
// "1".
void UIPopulationModel::Count(const Ptr<BaseSprite>& sprite) {
  if (!sprite || sprite->MonitorDead() || m_mergeableSpriteDic.Contains(sprite->SpriteID())) return;
  bool counted = false;
  if (sprite->IsType(SPRITE_CHARACTER_PERSON)) {
    const Ptr<CreatureTableData> row = CreatureOf(sprite);
    counted = row && row->ID != -1;
  } else if (sprite->IsType(GAMEOBJECT_SPRITE_ARTICLE)) {
    const Ptr<NormalArticle> article = sprite.As<NormalArticle>();
    counted = article && article->IsOnNormalCells() &&
              OrEmpty(TableRow("table_merge", article->TableData().ArticleID).Get("TEMP")) == "1";
  }
  if (counted) m_mergeableSpriteDic.Set(sprite->SpriteID(), sprite);
}

// Adds the population of the counted creatures to that of the table ids the summon proxy lists.
// Articles add nothing, and a missing or unreadable table value counts as 0.
int UIPopulationModel::GetAllPopulationValue() const {
  int value = 0;
  for (const auto& [id, sprite] : m_mergeableSpriteDic) {
    if (!sprite->IsType(GAMEOBJECT_SPRITE_BIOLOGY)) continue;
    if (const Ptr<CreatureTableData> row = CreatureOf(sprite)) value += row->Population;
  }
  const Player* player = GameServer::GetInstance().player.Get();
  if (player && player->summonProxy) {
    for (const int tableId : player->summonProxy->GetAllTableIdBeSummonerToLevel()) {
      value += TryParseInt(OrEmpty(TableRow("table_creature", tableId).Get("Population"))).value_or(0);
    }
  }
  return value;
}

int UIPopulationModel::GetAllPersonCount() const {
  return static_cast<int>(
      std::count_if(m_mergeableSpriteDic.begin(), m_mergeableSpriteDic.end(),
                    [](const auto& entry) { return entry.second->IsType(GAMEOBJECT_SPRITE_BIOLOGY); }));
}

const UIPopulationModel::GroupData* UIPopulationModel::GetGroupDataOfSameMergeID(int mergeGroupId) const {
  const auto found = m_diffMergerGorupDic.find(mergeGroupId);
  return found == m_diffMergerGorupDic.end() ? nullptr : &found->second;
}

Ptr<BaseSprite> UIPopulationModel::GetBaseSprite(int spriteId) const {
  const Ptr<BaseSprite>* sprite = m_mergeableSpriteDic.Find(spriteId);
  return sprite ? *sprite : nullptr;
}

// The sprite must be among the counted ones, or the row comes back empty. For an article the id is
// taken from the article itself, not from the table id passed in.
PopulationRow UIPopulationModel::GetTableData(int tableId, int spriteId) const {
  const Ptr<BaseSprite> sprite = GetBaseSprite(spriteId);
  if (!sprite) return {};
  const int64_t type = TableRow("table_sprite", tableId).Long("Type", 0);
  if (type == GAMEOBJECT_SPRITE_BIOLOGY) return {CreatureOf(sprite), -1};
  if (type == GAMEOBJECT_SPRITE_ARTICLE) {
    if (const Ptr<NormalArticle> article = sprite.As<NormalArticle>()) return {nullptr, article->TableData().ArticleID};
  }
  return {};
}

PopulationRow UIPopulationModel::GetCreatureTableDataByCharacterID(int tableId) const {
  const GroupData* group = GetGroupDataOfSameMergeID(ChainGroupOf(tableId));
  if (!group) return {};
  const auto list = group->find(tableId);
  // A list can be empty while its table id remains, once a merge has taken all its sprites.
  if (list == group->end() || list->second.empty()) return {};
  return GetTableData(tableId, list->second.front());
}

// Leaves count untouched when it returns false. A table id whose sprites were all taken still
// returns true, with a count of 0.
bool UIPopulationModel::GetSpriteCountByCharacterID(int tableId, int& count) const {
  const GroupData* group = GetGroupDataOfSameMergeID(ChainGroupOf(tableId));
  // The default iterator only fills the place when there is no group; the test of the group below
  // comes first, so it is never compared.
  const auto list = group ? group->find(tableId) : GroupData::const_iterator{};
  if (!group || list == group->end()) return false;
  count = static_cast<int>(list->second.size());
  return true;
}

UIPopulationModel::SpriteIds* UIPopulationModel::ListOf(int tableId) {
  const auto group = m_diffMergerGorupDic.find(ChainGroupOf(tableId));
  if (group == m_diffMergerGorupDic.end()) return nullptr;
  const auto list = group->second.find(tableId);
  return list == group->second.end() ? nullptr : &list->second;
}

// The output gets n zeros before anything is checked, so its contents mean something only when the
// result is true. Taking 3 from 11, 12, 13, 14 gives 11, 12, 13 and leaves 14.
bool UIPopulationModel::GetSpriteIDListByMergeType(int n, int tableId, SpriteIds& spriteIds) {
  spriteIds.assign(std::max(n, 0), 0);
  SpriteIds* list = ListOf(tableId);
  if (!list || n < 1 || static_cast<int>(list->size()) < n) return false;
  std::copy_n(list->begin(), n, spriteIds.begin());
  list->erase(list->begin(), list->begin() + n);
  return true;
}

}  // namespace fern
