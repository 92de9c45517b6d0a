/*
 * Runs an article that reloads, picks a cell and fires a shell at it. TurretFunction counts the
 * reload down in the article's record and tells the tree through TurrentCD whether it is still
 * going on. The tree's leaves do the rest: the search stores a cell with SetTargetCell, the attack
 * reads it back, and a separate leaf restarts the reload. The search has to come before the
 * attack, which otherwise fires at the previous target, or at (0, 0) if there was none.
 * TurretScrew does the choosing and keeps its best fallback cell while it looks.
 */
#include "articles/turret/turret_function.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "ads_analytics/messages.h"
#include "ai/combat/bullet_data.h"
#include "ai/combat/messages.h"
#include "ai/functions/ai_instance.h"
#include "ai/functions/config_ai_function.h"
#include "ai/functions/function_steps.h"
#include "ai/tree/behavior_config_node.h"
#include "ai/tree/bt_concrete.h"
#include "ai/tree/bt_constant.h"
#include "base/format.h"
#include "base/numbers.h"
#include "config/base_config.h"
#include "core/bi_parameters.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/sound/sound_manager.h"
#include "core/util/game_utils.h"
#include "hud/core/progress_args.h"
#include "hud/messages.h"
#include "map/cell_proxy.h"
#include "map/cell_state.h"
#include "map/map_logic.h"
#include "map/map_transfer.h"
#include "map/occupancy/treasure_proxy.h"
#include "map/search/rings.h"
#include "merge/articles/article_style.h"
#include "merge/normal_article.h"
#include "merge/normal_article_data.h"
#include "platform/app/random.h"

namespace fern {
namespace {

using namespace GameConstants;

}  // namespace

// Requires a NormalArticle, so the other methods use the pointer without a check. A record with
// time left carries on from there, while one at zero or below starts a whole reload: with a
// BatteryTime of 60, 12 stays 12 and 0 becomes 60.
void TurretFunction::Init(ISprite& sprite) {
  _normalArticle = &Require(dynamic_cast<NormalArticle*>(&sprite));
  _normalArticle->AddAccelerateItem(*this);
  NormalArticleData& record = _normalArticle->ArticleData();
  if (record.turrentCDTime <= 0) record.turrentCDTime = _normalArticle->TableData().BatteryTime;
  _targetCoordinate = {0, 0};
  _progress = 0;
  _lastNotifyTime = 0;
  if (BTConcrete* tree = _normalArticle->GetBTBase()) tree->UpdateParameter(BTConstant::IsTurret, true);
  // Sets TurrentCD at once, so the tree need not wait for the first update to learn whether the
  // turret is reloading.
  PublishProgress();
}

void TurretFunction::OnUpdate(float dt) {
  // Puts the article back to the Normal style whenever something else has changed it.
  if (_normalArticle->style && _normalArticle->style->CacheStyle() != ArticleStyle::EStyle::Normal) {
    _normalArticle->style->SetStyle(ArticleStyle::EStyle::Normal);
  }
  NormalArticleData& record = _normalArticle->ArticleData();
  // Stops at zero, which stands for ready until ResetCD starts the next reload.
  record.turrentCDTime = std::max(0.0f, record.turrentCDTime - dt);
  PublishProgress();
}

// Turns the seconds left into a share done: 15 left of 60 gives 0.75, and TurrentCD stays true
// until the share reaches 1.
void TurretFunction::PublishProgress() {
  const float total = _normalArticle->TableData().BatteryTime;
  const float left = std::max(0.0f, _normalArticle->ArticleData().turrentCDTime);
  // A turret without a reload time is always ready.
  _progress = total > 0 ? 1 - left / total : 1;
  if (BTConcrete* tree = _normalArticle->GetBTBase()) tree->UpdateParameter(BTConstant::TurrentCD, _progress < 1);
  // Limits the notices to one a second. The tree's flag is set before this return, so it is
  // current on every call, while the HUD may learn of a finished reload up to a second late.
  if (GameUtils::GetTimer(true) - _lastNotifyTime < _intervalNotifyTime) return;
  _lastNotifyTime = GameUtils::GetTimer(true);
  ProgressArgs progress(ToInt(left), ToInt(total), 0);
  // The whole seconds above are for the counts; the share is set separately to keep its fraction.
  progress.progress = _progress;
  Notify(MSG_HUD_NOTIFYHUD_RELOAD, _normalArticle->SpriteID(), progress);
}

// Takes the time away off the reload and, if that ends it, wraps the rest into a later reload.
// With a period of 60, 20 left and 150 away, the record falls to -130; 130 % 60 is 10, so 50 are
// left.
bool TurretFunction::AccelerateElapseTime(bool, int elapseTime, int) {
  NormalArticleData& record = _normalArticle->ArticleData();
  record.turrentCDTime -= static_cast<float>(elapseTime);
  if (record.turrentCDTime > 0) return false;
  const int period = ToInt(std::trunc(_normalArticle->TableData().BatteryTime));
  // A reload shorter than a second has no whole-second phase to keep: it is simply ready.
  if (period < 1) {
    // Returning here also keeps the remainder below from dividing by zero.
    record.turrentCDTime = 0;
    return false;
  }
  const int over = std::abs(ToInt(std::trunc(record.turrentCDTime))) % period;
  // The result lies between 1 and the period. Time that ends exactly on a boundary gives a
  // remainder of 0 and so a full reload, not a ready turret.
  record.turrentCDTime = static_cast<float>(period - over);
  return false;
}

// Drops the fraction of the reload time, so 7.5 restarts at 7 and anything below 1 is ready at
// once. The tree's flag follows at the next OnUpdate.
void TurretFunction::ResetCD() {
  _normalArticle->ArticleData().turrentCDTime = std::trunc(_normalArticle->TableData().BatteryTime);
}

// Builds the shell from the article's table row and the stored target, then announces it. It
// leaves the reload alone; TurretActionResetCD has to follow, or the turret stays ready.
void TurretFunction::Attack() {
  const NormalArticleTableData& row = _normalArticle->TableData();
  BulletData shot;
  shot._bulletType = BULLET_TYPE::SHELL;
  shot._ownerSpriteId = _normalArticle->SpriteID();
  shot.resName = row.BatteryShellImage;
  shot._speed = 2;
  shot._targetCoordinate = _targetCoordinate;
  shot._damageRange = static_cast<float>(row.BatteryRange);
  shot._damage = static_cast<float>(row.BatteryHealing);
  shot.hitEffect = row.BatteryHitImage;
  if (!row.BatterySendSound.empty()) SoundManager::GetInstance().PlayOneshotSound(row.BatterySendSound);
  Notify(MSG_ATTACK_TAGET, shot);
  Notify(MSG_TURRET_ATTACK, _normalArticle->SpriteID());
}

// TurretScrew: the search.

bool TurretScrew::RandomSearch(Cell origin, Cell size, int ringMin, int ringMax, Cell& result) {
  const Ptr<TreasureProxy>& occupancy = GameServer::GetInstance().treasureProxy;
  // A negative bound counts as ring 0. If the lower bound still exceeds the upper one, the list of
  // rings stays empty and the search finds nothing.
  ringMin = std::max(0, ringMin);
  ringMax = std::max(0, ringMax);
  if (occupancy) ringMax = std::min(ringMax, occupancy->GetMaxRingCount(origin));
  // The fallback is reset once per search and not per ring, so it compares cells across every ring
  // visited.
  _hasInfectedCell = false;
  _infected = std::numeric_limits<int>::max();
  std::vector<int> rings;
  for (int ring = ringMin; ring <= ringMax; ++ring) rings.push_back(ring);
  while (!rings.empty()) {
    // Draws a ring at random and removes it below, so none is tried twice and the loop ends. With
    // three rings left, a draw of 10 picks index 1.
    const size_t index = static_cast<size_t>(platform::Random::Range(1, 10000)) % rings.size();
    const int ring = rings[index];
    rings.erase(rings.begin() + static_cast<std::ptrdiff_t>(index));
    CheckRing(origin, size, ring);
    // A ring without healthy ground has an empty list, and the remainder below must not be taken
    // with a size of zero.
    if (!_searchResult) continue;
    _resultCoordinate =
        _coordinateList[static_cast<size_t>(platform::Random::Range(1, 10000)) % _coordinateList.size()];
    result = _resultCoordinate;
    return true;
  }
  // Reached once no ring in the band has a position with healthy ground; only then does the
  // fallback cell count.
  if (!_hasInfectedCell) return false;
  _resultCoordinate = _infectedCoordinate;
  result = _resultCoordinate;
  return true;
}

// Passing the ring as both bounds visits that ring alone. The list is cleared first, so the random
// pick cannot return a position from an earlier ring.
void TurretScrew::CheckRing(Cell origin, Cell size, int ring) {
  _coordinateList.clear();
  _searchResult = false;
  for (const Cell position : SpiralMatrix::Search(origin, size, ring, ring)) {
    if (!CheckPosition(position, size)) continue;
    _searchResult = true;
    _coordinateList.push_back(position);
  }
}

// One healthy cell is enough for a position to qualify: a 2 by 2 footprint with three fouled cells
// and one healthy one is accepted. Fouled cells are weighed on the way as candidates for the
// fallback.
bool TurretScrew::CheckPosition(Cell position, Cell size) {
  const Ptr<MapTransfer>& map = GameServer::GetInstance().mapProxy;
  const Ptr<TreasureProxy>& occupancy = GameServer::GetInstance().treasureProxy;
  bool qualifies = false;
  for (int x = 0; x < size.x; ++x) {
    for (int y = 0; y < size.y; ++y) {
      const Cell cell = position + Cell(x, y);
      if (!map || !occupancy || map->CanNotBeInfected(cell)) continue;
      const CellProxy* model = occupancy->GetModel(cell);
      if (!model) continue;
      int value = 0;
      switch (model->State()) {
        case CellState::Normal: qualifies = true; continue;
        case CellState::Infected: value = model->cure.Data(); break;
        // Ranks behind any Infected cell with a smaller cure value, so a Serious cell is taken
        // when nothing better turns up.
        case CellState::Serious: value = std::numeric_limits<int>::max(); break;
        default: continue;
      }
      // Equal values must pass. _infected starts at the largest int, which is also the value of a
      // Serious cell, so a stricter test would never record one. Among equals the last cell seen
      // wins: 30, 10, 10 keeps the third.
      if (value > _infected) continue;
      _hasInfectedCell = true;
      _infected = value;
      _infectedCoordinate = cell;
    }
  }
  return qualifies;
}

// The leaves of the turret's tree.

void TurretActionSearchCell::OnEnter() {
  auto* article = OwnerAs<NormalArticle>();
  function = FunctionOf<TurretFunction>(article, ARTILCE_FUNCTION_BARBETTE);
  // A new searcher, so nothing from an earlier visit to this leaf is left in it.
  _turretScrew = TurretScrew();
  // Set to the present, so the first DoAction searches without waiting.
  _searchTime = GameUtils::GetTimer(true);
}

ResultType TurretActionSearchCell::DoAction() {
  if (!function) return ResultType::Fail;
  if (_searchTime > GameUtils::GetTimer(true)) return ResultType::Running;
  _searchTime = GameUtils::GetTimer(true) + _searchInterval;
  const NormalArticle& article = function->Article();
  Cell target;
  if (!_turretScrew.RandomSearch(article.Coordinate(), article.size, article.TableData().BatteryDistanceMin,
                                 article.TableData().BatteryDistanceMax, target)) {
    return ResultType::Fail;
  }
  // Handed over through the function, since the attack leaf has no other link to this one.
  function->SetTargetCell(target);
  return ResultType::Success;
}

void TurretActionAttack::OnEnter() {
  auto* article = OwnerAs<NormalArticle>();
  function = FunctionOf<TurretFunction>(article, ARTILCE_FUNCTION_BARBETTE);
  if (!function) return;
  // Only articles with BatteryVeer at 1 turn towards the target, and they do so before the Attack
  // state is added.
  if (article->TableData().BatteryVeer == 1) {
    Vec3 orientation;
    article->SetDirection(
        article->CalculateDirection(Vec3(article->Coordinate(), 0), Vec3(function->GetTargetCell(), 0), orientation));
  }
  article->AddState("Attack");
}

// Fires on its first run and finishes at once. The count lives in the article's record and is
// raised before it is reported, so the first shot is reported as 1.
ResultType TurretActionAttack::DoAction() {
  if (!function) return ResultType::Fail;
  NormalArticle& article = function->Article();
  function->Attack();
  const int times = ++article.ArticleData().turrentAttackTimes;
  Notify(MSG_BI_EVENT, std::string("Battery"),
         BIParameters{{"Articleid", ToText(article.TableID())}, {"Battery_time", ToText(times)}});
  // Takes off the state that OnEnter added.
  article.RemoveState("Attack");
  return ResultType::Success;
}

// A positive limit is read once and kept; while it is below 1, the setting is read again on each
// entry.
void TurretConditionNormalCellLimit::OnEnter() {
  if (_normalCellLimit < 1) {
    _normalCellLimit = BaseSetting(11, 0);  // 0: turrets fire while any healthy cell is left
  }
}

// Fails without looking at the map until the interval is over. A check at 10.0 seconds, whatever
// its answer, makes one at 10.4 fail, and the map is consulted again from 11.0.
ResultType TurretConditionNormalCellLimit::Condition() {
  if (_checkTime > GameUtils::GetTimer(true)) return ResultType::Fail;
  _checkTime = GameUtils::GetTimer(true) + _intervalTime;
  const Ptr<MapTransfer>& map = GameServer::GetInstance().mapProxy;
  // The limit itself does not pass: with a limit of 20, 21 healthy cells let the turret fire and
  // 20 do not.
  return SuccessIf(map && map->Logic().NormalCellCount() > _normalCellLimit);
}

void TurretActionResetCD::OnEnter() {
  _iAIInstance = OwnerAs<IAIInstance>();
  _turretFunction = FunctionOf<TurretFunction>(_iAIInstance, ARTILCE_FUNCTION_BARBETTE);
}

// The step that closes the cycle: after it the record counts down again and TurrentCD returns to
// true.
ResultType TurretActionResetCD::DoAction() {
  if (!_turretFunction) return ResultType::Fail;
  _turretFunction->ResetCD();
  return ResultType::Success;
}

// The leaves above look the function up by this same id, so the two must change together.
void RegisterTurretFunctions(ConfigAIFunction& registry) {
  registry.Config<TurretFunction>(GAMEOBJECT_SPRITE_ARTICLE, ARTILCE_FUNCTION_BARBETTE);
}

// Unlike the touch leaves, these are registered under explicit paths.
void RegisterTurretLeaves(BehaviorConfigNode& registry) {
  registry.Config<TurretActionSearchCell>("Merge/炮塔/炮塔查找地块");
  registry.Config<TurretActionAttack>("Merge/炮塔/炮塔攻击");
  registry.Config<TurretConditionNormalCellLimit>("Merge/炮塔/最少正常地块限制");
  registry.Config<TurretActionResetCD>("Merge/炮塔/炮塔重置CD");
}

}  // namespace fern
