/*
 * Builds the rows of the hero invitation and aligns the open map's heroes with the homeland's.
 * RefreshData makes a row for each invitable hero and ReSetData fills it from the open map, the
 * homeland or the altar articles, in that order. Update counts down and then runs
 * SyncHomelandHeroInfo once. Both paths first fetch _heroInfoData anew by message, since it
 * belongs to whichever map is open.
 */
#include "heroes/invite/summoner_hero_controller.h"

#include "base/format.h"
#include "base/parse.h"
#include "config/localization.h"
#include "config/table_datas.h"
#include "core/bus/message.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "heroes/hero_info_data.h"
#include "heroes/messages.h"
#include "level/level_persistent_controller.h"
#include "level/level_persistent_data.h"
#include "map/global_grid.h"
#include "merge/drops/drop_entity_data.h"
#include "merge/drops/messages.h"
#include "persistence/levels/level_cache_manager.h"
#include "sprites/creatures/character_sprite.h"
#include "sprites/sprite_proxy.h"

namespace fern {
namespace {

using namespace GameConstants;

// Missing text and text that is not a number both count as 0, so an absent table cell fails a test
// for 1 instead of stopping the loop.
int64_t Long(MaybeText text) { return TryParseLong(text.value_or("")).value_or(0); }

// The skin number becomes part of the column name: skin 2 with Skin{0}Resource reads
// Skin2Resource. A missing cell gives an empty string.
std::string HeroColumn(int tableHeroId, std::string_view column, int skin) {
  return std::string(TableDatas::GetData("table_hero", ToText(tableHeroId), Format(column, skin)).value_or(""));
}

// The homeland's hero records, if its save is held.
Ptr<HeroInfoData> HomelandHeroes() {
  const Ptr<ILevelCacheProxy>& levels = GameServer::GetInstance().levelPersist;
  const Ptr<LevelPersistentController> homeland = levels ? levels->homeland() : nullptr;
  return homeland && homeland->data ? homeland->data->heroInfoData : nullptr;
}

}  // namespace

// Skin and creature are copied before Init, which derives the name and the resources from them;
// the other two setters keep the same order.
void SummonHeroItemData::SetSummonerData(const HeroItemData& record) {
  skin = record.skin;
  creatureTableId = record.creatureTableId;
  isInvite = true;
  isOpen = true;
  Init();
}

void SummonHeroItemData::SetHomandUnLockNotSummonerData(const HeroItemData& record) {
  skin = record.skin;
  creatureTableId = record.creatureTableId;
  isInvite = false;
  isOpen = true;
  Init();
}

// The second argument is ignored. With no record to copy from, the row shows skin 0.
void SummonHeroItemData::SetUnSummonData(int creature, int) {
  creatureTableId = creature;
  skin = 0;
  isInvite = false;
  isOpen = true;
  Init();
}

// The price, spine and icon are looked up by the hero's table id and the name by the creature's,
// so a hero that has grown can change its name here while its price stays.
void SummonHeroItemData::Init() {
  price = static_cast<int>(Long(TableDatas::GetData("table_hero", ToText(tableHeroId), "price")));
  heroName = Localize(TableDatas::GetDataCreature(creatureTableId, "NameKey").value_or(""));
  spineName = SpineName();
  icon = HeroColumn(tableHeroId, "Skin{0}HeadResource", skin);
}

std::string SummonHeroItemData::SpineName() const { return HeroColumn(tableHeroId, "Skin{0}Resource", skin); }

void SummonerHeroController::FetchHeroInfoData() {
  // Cleared first, so that without an answer the pointer is null and does not keep the records of
  // an earlier map.
  _heroInfoData = nullptr;
  Notify(MSG_HERO_INFO_DATA, Action<Ptr<HeroInfoData>>(this, &SummonerHeroController::GetHeroInfoData));
}

void SummonerHeroController::RefreshData() {
  FetchHeroInfoData();
  dataList.clear();
  // Reset before the loop, which compares each new index with it, so the first row starts out
  // selected.
  selectIndex = 0;
  if (TableDatas::HasTable("table_hero")) {
    for (const auto& id : TableDatas::GetIds("table_hero")) {
      if (Long(TableDatas::GetData("table_hero", id, "invitation")) != 1) continue;
      // Counts the rows kept, not the table's entries: when the second hero in the table is not
      // invitable, the third gets index 1.
      const int index = static_cast<int>(dataList.size());
      const auto row = Make<SummonHeroItemData>(
          TryParseInt(ToText(id)).value_or(0),
          static_cast<int>(Long(TableDatas::GetData("table_hero", id, "HeroType"))), index, index == selectIndex);
      dataList.push_back(ReSetData(row));
    }
  }
  // The empty rows follow the heroes, so five heroes give eight rows. Their tableHeroId stays 0.
  for (int i = 0; i < kEmptyRows; ++i) dataList.push_back(Make<SummonHeroItemData>());
}

// Fills the row in place and returns the caller's own pointer by reference, so the result must not
// outlive the argument.
const Ptr<SummonHeroItemData>& SummonerHeroController::ReSetData(const Ptr<SummonHeroItemData>& row) {
  if (_heroInfoData) {
    if (const Ptr<HeroItemData> record = _heroInfoData->GetItemData(row->heroType)) {
      row->SetSummonerData(*record);
      return row;
    }
  }
  if (const Ptr<HeroInfoData> homeland = HomelandHeroes()) {
    if (const Ptr<HeroItemData> record = homeland->GetItemData(row->heroType)) {
      row->SetHomandUnLockNotSummonerData(*record);
      return row;
    }
  }
  int altar = 0;
  row->SetUnSummonData(GetUnLockHeroTableId(row->heroType, altar, 1), altar);
  return row;
}

// The first fitting article in table order wins. articleTableId is written only on a match, so the
// caller has to initialise it.
int SummonerHeroController::GetUnLockHeroTableId(int heroType, int& articleTableId, int level) {
  for (const auto& id : TableDatas::GetIds("table_article")) {
    // ArticleType is tested as a set of bits, so an altar that carries further bits still passes.
    if ((Long(TableDatas::GetDataArticle(id, "ArticleType")) & SPRITE_ARTICLE_ALTAR) == 0) continue;
    if (Long(TableDatas::GetDataArticle(id, "ArticleLevel")) != level) continue;
    const int64_t creature = Long(TableDatas::GetDataArticle(id, "CreatureID"));
    if (Long(TableDatas::GetDataCreature(creature, "HeroType")) != heroType) continue;
    articleTableId = TryParseInt(ToText(id)).value_or(0);
    return static_cast<int>(creature);
  }
  return 0;
}

// Returns false for an index out of range or a row already selected, and then leaves
// lastSelectIndex and selectIndex as they were. Going from row 0 to row 2 puts 0 in the first and
// 2 in the second.
bool SummonerHeroController::ReSelect(int index, int& lastSelectIndex) {
  if (index < 0 || index >= static_cast<int>(dataList.size()) || dataList[index]->select) return false;
  lastSelectIndex = selectIndex;
  selectIndex = index;
  for (const Ptr<SummonHeroItemData>& row : dataList) row->select = row->index == index;
  return true;
}

// Null while the list is empty, as it is before the first RefreshData.
Ptr<SummonHeroItemData> SummonerHeroController::SelectData() const {
  return selectIndex >= 0 && selectIndex < static_cast<int>(dataList.size()) ? dataList[selectIndex] : nullptr;
}

// Matches by hero type and not by creature id, so a hero is found at whatever stage of growth it
// stands on the map.
Ptr<CharacterSprite> SummonerHeroController::GetHero(int heroType) {
  const Ptr<SpriteProxy>& sprites = GameServer::GetInstance().spriteProxy;
  if (!sprites) return nullptr;
  for (const Ptr<CharacterSprite>& creature : sprites->GetAllCharacter()) {
    if (Long(TableDatas::GetDataCreature(creature->TableID(), "HeroType")) == heroType) return creature;
  }
  return nullptr;
}

void SummonerHeroController::Update(float deltaTime) {
  _time -= deltaTime;
  // With _time at 1 and steps of 0.4 the third call gets through. The flag is set before the sync,
  // so there is no second run even when the sync returns early for lack of records.
  if (_time > 0 || _isSync) return;
  _isSync = true;
  SyncHomelandHeroInfo();
}

// A skin chosen in the homeland is copied; a hero that has grown there into another creature is replaced by it.
void SummonerHeroController::SyncHomelandHeroInfo() {
  FetchHeroInfoData();
  const Ptr<HeroInfoData> homeland = HomelandHeroes();
  if (!homeland || !_heroInfoData) return;
  // The size is read again on each pass and the record is held by its own pointer, so the loop
  // copes with a handler that adds to the list.
  for (size_t i = 0; i < _heroInfoData->heroDataList.size(); ++i) {
    const Ptr<HeroItemData> record = _heroInfoData->heroDataList[i];
    const Ptr<HeroItemData> home = record ? homeland->GetItemData(record->heroType) : nullptr;
    if (!home) continue;
    // Same creature, so at most the skin differs: skin 1 here and 2 at home gives 2 and one
    // message, while equal skins send none.
    if (home->creatureTableId == record->creatureTableId) {
      if (home->skin != record->skin) {
        record->skin = home->skin;
        Notify(MSG_HERO_CHANGE_SKIN, record->heroType);
      }
      continue;
    }
    record->skin = home->skin;
    record->altarTableId = home->altarTableId;
    // The record has taken over skin and altar by now, even if the hero does not stand on the map;
    // only the replacement needs the sprite.
    const Ptr<CharacterSprite> hero = GetHero(record->heroType);
    if (!hero) continue;
    // Read before Dying, so that the new creature is dropped where the old one stood.
    const Cell cell = GlobalGrid::ConvertWorldToCell(hero->Position());
    hero->Dying();
    DropEntityData drop(-1, SPRITE_SOURCE_ACTIVITY_INVITE, cell, -1, -1);
    drop.DropItem(Long(TableDatas::GetDataSprite(home->creatureTableId, "Type")), home->creatureTableId, 1);
    Notify(MSG_DROP_ITEM_EVENT, drop);
  }
}

}  // namespace fern
