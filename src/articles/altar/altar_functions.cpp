/*
 * Runs the two countdowns of an altar: the rest of its hero, and its upgrade into the next altar.
 * Both keep their remaining seconds in the altar's NormalArticleData and lower them by ticks and
 * by elapsed time. InitBase has to come first, since the countdowns work through the altar pointer
 * it sets. A report carries the time left, the price and a callback to CompleteRightNow, which
 * zeroes the time and forces a last report. When a report finds no time left, the partners are
 * unbound, and for an upgrade the next altar is then queued and this one flagged for death.
 */
#include "articles/altar/altar_functions.h"

#include <algorithm>
#include <cmath>

#include "ads_analytics/messages.h"
#include "ai/drops/sprite_dead_drop_proxy.h"
#include "ai/messages.h"
#include "ai/relations/ai_action_relation_proxy.h"
#include "ai/tree/bt_concrete.h"
#include "ai/tree/bt_constant.h"
#include "config/table_datas.h"
#include "config/table_row.h"
#include "core/effects/effect_manager.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "heroes/hero_function.h"
#include "heroes/hero_info_data.h"
#include "heroes/messages.h"
#include "hud/core/progress_args.h"
#include "map/global_grid.h"
#include "merge/drops/drop_entity_data.h"
#include "merge/drops/messages.h"
#include "merge/normal_article.h"
#include "merge/normal_article_data.h"
#include "platform/app/clock.h"
#include "sprites/creatures/character_sprite.h"
#include "sprites/creatures/creature_table_data.h"
#include "sprites/data/character_sprite_data.h"
#include "sprites/sprite_proxy.h"

namespace fern {
namespace {

using namespace GameConstants;

Cell CellUnder(const NormalArticle& altar) { return GlobalGrid::ConvertWorldToCell(altar.Position()); }

}  // namespace

void AltarFunctionBase::InitBase(ISprite& sprite) {
  _normalArticle = &Require(dynamic_cast<NormalArticle*>(&sprite));
  _targetId = 0;
  _releasePrice = 0;
  _lastNotifyTime = 0;
}

// Ignores the id it is given and searches the altar's relations from the back for the first in
// state READY. With none there, _targetId keeps its former value.
void AltarFunctionBase::ReadyCA(int) {
  AIActionRelationProxy* relations = GameServer::GetInstance().aiRelationProxy.Get();
  if (!relations) return;
  const std::vector<RelationItem> items = relations->GetMissionRelation(_normalArticle->SpriteID(), bit);
  for (auto item = items.rbegin(); item != items.rend(); ++item) {
    if (item->State == RelationState::READY) {
      _targetId = item->SpriteId;
      return;
    }
  }
}

// Each unbind shortens the list, so walk a copy, the last bound first.
void AltarFunctionBase::Interrupt() {
  if (!_normalArticle) return;
  if (AIActionRelationProxy* relations = GameServer::GetInstance().aiRelationProxy.Get()) {
    const std::vector<RelationItem> items = relations->GetMissionRelation(_normalArticle->SpriteID(), bit);
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
      Notify(MSG_UNBIND_CHARACTER_ARTICLE, _normalArticle->SpriteID(), bit, item->SpriteId, item->FunctionType);
    }
  }
  // Later reports carry -1 as their target until ReadyCA finds a partner again.
  _targetId = -1;
}

bool AltarFunctionBase::TooSoon(bool force) {
  const double now = platform::Clock::RealTimeSinceStartup();
  if (!force && now - _lastNotifyTime < _intervalNotifyTime) return true;
  // A forced report restarts the wait as well. After a report at 10.0, a call at 10.4 has to wait,
  // while one at 11.0 goes through and becomes the new start.
  _lastNotifyTime = now;
  return false;
}

// A row without a rate would divide by nothing; it then charges for each second.
int AltarFunctionBase::Price(float secondsLeft, int secondsPerPrice) {
  // Rounds up, so a part of a unit costs a whole one: 61 seconds at 60 per unit cost 2, and no
  // time left costs 0.
  return static_cast<int>(std::ceil(std::max(secondsLeft, 0.0f) / static_cast<float>(std::max(secondsPerPrice, 1))));
}

void AltarFunctionBase::BI() const {
  if (!_heroInfoData) return;
  const int creature = _normalArticle->TableData().CreatureID;
  const int heroType = TableRow("table_creature", creature).Int("HeroType", 0);
  const Ptr<HeroItemData> hero = _heroInfoData->GetItemData(heroType);
  if (!hero) return;
  // The price sent is the one the last report worked out, or 0 when there has been none since
  // InitBase.
  Notify(MSG_BI_EVENT_HERO, heroType, hero->altarTableId, hero->useFreeSpUnlimited, hero->buySpUnlimited,
         hero->collectPreference, _releasePrice);
}

// AltarResetFunction: the rest.

void AltarResetFunction::Init(ISprite& sprite) {
  InitBase(sprite);
  // SetHeroData does nothing without the hero data, so the data is requested before it is called.
  Notify(MSG_HERO_INFO_DATA, Action<Ptr<HeroInfoData>>(this, &AltarResetFunction::GetHeroInfoData));
  SetHeroData();
  if (_normalArticle->ArticleData().IsNewData) {
    // The old heroes have to go before the new one drops: the altar's own row belongs to the chain
    // too, so the other order would strike the hero that has just arrived.
    ReleaseHero();
    DropHero();
    BI();
  }
  _normalArticle->AddAccelerateItem(*this);
  NormalArticleData& data = _normalArticle->ArticleData();
  // The id is made from the cell once and then kept, so a stored one is not replaced. Cell (12, 7)
  // gives 1012 * 1000 + 1007 = 1013007.
  if (data.altarID <= 0) {
    const Cell cell = CellUnder(*_normalArticle);
    data.altarID = (cell.x + 1000) * 1000 + (cell.y + 1000);
  }
}

void AltarResetFunction::SetHeroData() {
  if (!_heroInfoData) return;
  const int creature = _normalArticle->TableData().CreatureID;
  const TableRow row("table_creature", creature);
  const Ptr<HeroItemData> hero = _heroInfoData->AddHero(row.Int("HeroType", 0));
  if (!hero) return;
  hero->altarTableId = _normalArticle->TableID();
  hero->creatureTableId = creature;
  // A preference that is already set survives; the table's value only fills an empty one.
  if (hero->collectPreference < 1) hero->collectPreference = row.Int("Tendency1", 0);
}

// A new altar takes the place of the heroes of its whole chain.
void AltarResetFunction::ReleaseHero() {
  const int group = TableRow("table_merge", _normalArticle->TableID()).Int("ChainGroupID", -1);
  // An altar without a chain group releases nobody.
  if (group < 1) return;
  for (const std::string& id : TableDatas::GetMergeIDs()) {
    const TableRow merge("table_merge", id);
    if (merge.Int("ChainGroupID") != group) continue;
    const int creature = TableRow("table_article", merge.Id()).Int("CreatureID");
    // GetHero returns one living character for a creature, so each matching row ends at most one
    // hero.
    if (const Ptr<CharacterSprite> hero = GetHero(creature)) hero->Dying();
  }
}

void AltarResetFunction::DropHero() {
  const int creature = _normalArticle->TableData().CreatureID;
  if (creature <= 0) return;
  DropEntityData record(-1, SPRITE_SOURCE_ALTAR_DROP, CellUnder(*_normalArticle), -1, -1);
  record.DropItem(TableRow("table_sprite", creature).Long("Type"), creature, 1);
  Notify(MSG_DROP_ITEM_EVENT, record);
  // The drop message goes first because the hero is looked up among the characters on the map; if
  // none is found there, nobody is placed on the altar.
  if (const Ptr<CharacterSprite> hero = GetHero(creature)) hero->StandOnTheAltar(_normalArticle->SpriteID());
}

Ptr<CharacterSprite> AltarResetFunction::GetHero(int tableId) {
  const auto& sprites = GameServer::GetInstance().spriteProxy;
  if (!sprites || tableId <= 0) return nullptr;
  for (const Ptr<CharacterSprite>& creature : sprites->GetAllCharacter()) {
    if (creature->TableID() == tableId && !creature->MonitorDead()) return creature;
  }
  return nullptr;
}

void AltarResetFunction::ResetHero() {
  // Reports before it subtracts, so the tick that uses up the rest still reports time left, and a
  // later one reports Done.
  NotifyProgress(false);
  SubTime(_deltaTime);
}

float AltarResetFunction::RemainingTime() const { return _normalArticle->ArticleData().altarResidueResetTime; }

void AltarResetFunction::NotifyProgress(bool force) {
  if (TooSoon(force)) return;
  const NormalArticleTableData& row = _normalArticle->TableData();
  const float left = RemainingTime();
  _releasePrice = Price(left, row.HeroUnLockSleepPrice);
  // The countdown drops the fraction while the price is worked out from the exact time. With 60.4
  // seconds left at 30 per unit, the report shows 60 and a price of 3.
  const ProgressArgs progress(static_cast<int>(left), row.HeroResetTime, _releasePrice);
  Notify(MSG_SPRITE_TASK_PROGRESS, _normalArticle->SpriteID(), ARTICLE_FUNCTION_ALTAR, _targetId,
         HERO_FUNCTION_RESET_IN_ALTAR, progress, left <= 0 ? FunctionResultType::Done : FunctionResultType::Doing,
         Action<std::string>(this, &AltarResetFunction::CompleteRightNow));
  if (left <= 0) {
    // Follows the report because Interrupt overwrites _targetId, which the report still has to
    // name.
    Interrupt();
  } else {
    CheckUnLimitSp();
  }
}

void AltarResetFunction::CheckUnLimitSp() {
  // The hero found is kept between reports and looked up again only once it is missing or dead.
  if (!_characterSprite || _characterSprite->MonitorDead())
    _characterSprite = GetHero(_normalArticle->TableData().CreatureID);
  if (!_characterSprite) return;
  if (_characterSprite->CharacterData->SP < 1 && _characterSprite->heroFunction &&
      _characterSprite->heroFunction->IsUnLimitUp()) {
    // Only the time is cleared here. The next report finds 0 and ends the rest in the usual way.
    _normalArticle->ArticleData().altarResidueResetTime = 0;
  }
}

// Reached after the player has paid. A rest that is over already is not paid for twice.
void AltarResetFunction::CompleteRightNow(std::string) {
  if (!_normalArticle || RemainingTime() <= 0) return;
  _normalArticle->ArticleData().altarResidueResetTime = 0;
  NotifyProgress(true);
  ++_normalArticle->ArticleData().altarPayToUnlockResetTime;
}

void AltarResetFunction::SubTime(float delta) {
  float& left = _normalArticle->ArticleData().altarResidueResetTime;
  left = std::max(0.0f, left - delta);
}

bool AltarResetFunction::AccelerateElapseTime(bool, int elapseTime, int) {
  // Time beyond what is left is lost: 45 elapsed seconds against a rest of 30 leave 0. Nothing is
  // reported here; the next tick does that.
  SubTime(static_cast<float>(elapseTime));
  return false;
}

// AltarUpgradeFunction: the upgrade.

void AltarUpgradeFunction::Init(ISprite& sprite) {
  InitBase(sprite);
  _normalArticle->AddAccelerateItem(*this);
  Notify(MSG_HERO_INFO_DATA, Action<Ptr<HeroInfoData>>(this, &AltarUpgradeFunction::GetHeroInfoData));
}

float AltarUpgradeFunction::RemainingTime() const {
  // OnAdvert can push the stored time below zero, so readers get it clamped.
  return std::max(_normalArticle->ArticleData().altarUpgradeTime, 0.0f);
}

FunctionResultType AltarUpgradeFunction::UpgradeProgress() {
  float& left = _normalArticle->ArticleData().altarUpgradeTime;
  left = std::max(0.0f, left - _deltaTime);
  return NotifyProgress(false);
}

FunctionResultType AltarUpgradeFunction::NotifyProgress(bool force) {
  const float left = RemainingTime();
  // Worked out before the wait check, so the caller learns the state on each tick, even on one
  // that sends no report.
  const FunctionResultType result = left <= 0 ? FunctionResultType::Done : FunctionResultType::Doing;
  if (TooSoon(force)) return result;
  const NormalArticleTableData& row = _normalArticle->TableData();
  _releasePrice = Price(left, row.UpUnLockSleepPrice);
  ProgressArgs progress(static_cast<int>(left), row.UpResetTime, _releasePrice);
  progress.userData_1 = std::to_string(_normalArticle->ArticleData().altarID);
  progress.userData_2 = std::to_string(_normalArticle->TableID());
  Notify(MSG_SPRITE_TASK_PROGRESS, _normalArticle->SpriteID(), ARTICLE_FUNCTION_ALTAR_UPGRADE, _targetId,
         HERO_FUNCTION_UPGRADE, progress, result, Action<std::string>(this, &AltarUpgradeFunction::CompleteRightNow));
  if (left <= 0) {
    // The partners are let go while the altar still lives, before Upgrade starts its death.
    Interrupt();
    Upgrade();
  }
  return result;
}

// The next altar is owed at the altar's death, which the tree then brings about.
void AltarUpgradeFunction::Upgrade() {
  if (!_normalArticle || _normalArticle->MonitorDead()) return;
  NormalArticleData& data = _normalArticle->ArticleData();
  // Clearing upgradeAltarId further down makes this check stop a second call, so one upgrade
  // queues one altar.
  if (data.upgradeAltarId <= 0) return;
  const DropEntityData next(_normalArticle->SpriteID(), SPRITE_SOURCE_ALTAR_DROP, data.upgradeAltarId,
                            _normalArticle->Coordinate(), Vec3(0), -1);
  if (const Ptr<SpriteDeadDropProxy>& deadDrop = GameServer::GetInstance().spriteDeadDropProxy) {
    deadDrop->AddData(_normalArticle->SpriteID(), next, false);
  }
  data.upgradeAltarId = -1;
  const TableRow row("table_article", _normalArticle->TableID());
  // The effect is put into the world at the altar's mount point rather than on the altar, which is
  // about to go.
  EffectManager::GetInstance().AddToWorld(
      row.Get("UpEffect"), _normalArticle->Position() + _normalArticle->GetSpriteMount(row.Text("UpEffectLocation")));
  // Comes last: the next altar has to be on record with the dead-drop proxy before the tree is
  // told of the death.
  _normalArticle->GetBTBase()->UpdateParameter(BTConstant::IsRegisterDead, true);
}

// Reached after the player has paid; an upgrade that has gone through already is not paid for again.
void AltarUpgradeFunction::CompleteRightNow(std::string) {
  if (!_normalArticle || _normalArticle->ArticleData().upgradeAltarId <= 0) return;
  // Has to precede the forced report, which recalculates _releasePrice with no time left and would
  // turn the price sent into 0.
  BI();
  _normalArticle->ArticleData().altarUpgradeTime = 0;
  NotifyProgress(true);
  ++_normalArticle->ArticleData().altarPayToUpgradeHeroTime;
}

void AltarUpgradeFunction::OnAdvert(int, bool watched) {
  if (!watched || !_normalArticle) return;
  // May take off more than is left; the next UpgradeProgress brings the stored time back to 0 and
  // reports the end.
  _normalArticle->ArticleData().altarUpgradeTime -=
      static_cast<float>(TableRow("table_article", _normalArticle->TableID()).Int("VideoTime"));
}

bool AltarUpgradeFunction::AccelerateElapseTime(bool, int elapseTime, int) {
  float& left = _normalArticle->ArticleData().altarUpgradeTime;
  left = std::max(0.0f, left - static_cast<float>(elapseTime));
  return false;
}

}  // namespace fern
