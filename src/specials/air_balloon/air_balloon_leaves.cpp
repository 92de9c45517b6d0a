/*
 * Supplies the behavior tree with a balloon's actions and conditions: the flight, the two kinds of
 * tap, the opening, and the tests on its type and paid mark. A tap leaf sends a message with
 * callbacks, and the answers come back as the record's ReadyDrop mark or as parameters of the
 * tree. AirBalloonConditionReadyDrop reads that mark and AirBalloonActionDrop spends it. The
 * record's MoveState links the flight to the tree, so a flight that was broken off goes on in the
 * same phase.
 */
#include "specials/air_balloon/air_balloon_leaves.h"

#include "ai/tree/behavior_config_node.h"
#include "ai/tree/bt_concrete.h"
#include "ai/tree/bt_constant.h"
#include "articles/messages.h"
#include "config/base_config.h"
#include "config/table_row.h"
#include "core/effects/effect_manager.h"
#include "core/game_constants.h"
#include "core/sound/sound_manager.h"
#include "map/map_transfer.h"
#include "merge/drops/drop_entity_data.h"
#include "merge/drops/messages.h"
#include "packs/messages.h"
#include "persistence/save_soon.h"
#include "platform/app/clock.h"
#include "specials/air_balloon/air_balloon_article.h"
#include "specials/air_balloon/air_balloon_move.h"
#include "sprites/data/air_balloon_sprite_data.h"

namespace fern {
namespace {

using namespace GameConstants;
using CostType = NormalArticleTableData::CostType;

// Row 432 holds the discount factor, row 433 how many of the first balloons get it.
constexpr int kDiscountRow = 432;
constexpr int kDiscountedBalloonsRow = 433;

TableRow BalloonRow(const AirBalloonArticle& balloon) { return TableRow("table_bubbleball", balloon.TableID()); }

void PlayPanelSound(const AirBalloonArticle& balloon) {
  SoundManager::GetInstance().PlayOneshotSound(BalloonRow(balloon).Get("JarpanelSound"));
}

}  // namespace

// Defined here, where AirBalloonMoveStateMachine is a complete type: the header only declares it,
// and unique_ptr needs the full type to delete it.
AirBalloonActionMove::~AirBalloonActionMove() = default;

void AirBalloonActionMove::OnEnter() {
  AirBalloonArticle& balloon = Owner<AirBalloonArticle>();
  // Built at the first entry and kept for later ones. ChangeState then starts the recorded phase
  // afresh, reading the resting point again.
  if (!airBalloonMoveStateMachine) airBalloonMoveStateMachine = std::make_unique<AirBalloonMoveStateMachine>(balloon);
  airBalloonMoveStateMachine->ChangeState(balloon.BalloonData()->MoveState);
}

ResultType AirBalloonActionMove::DoAction() {
  airBalloonMoveStateMachine->OnExecute();
  // A negative MoveState means that the flight is over. The last phase writes it during OnExecute,
  // so success is reported in that same frame.
  return static_cast<int>(Owner<AirBalloonArticle>().BalloonData()->MoveState) < 0 ? ResultType::Success
                                                                                   : ResultType::Running;
}

void AirBalloonActionMove::OnExit() {
  if (airBalloonMoveStateMachine) airBalloonMoveStateMachine->Exit();
}

void AirBalloonActionNormalClick::OnEnter() {
  AirBalloonArticle& balloon = Owner<AirBalloonArticle>();
  airBalloon = &balloon;
  const AirBalloonSpriteData& record = *balloon.BalloonData();
  const TableRow row = BalloonRow(balloon);
  unLockTypeCfg = row.Enum("UnLcokType", CostType::None);
  unLockPriceCfg = row.Int("UnLockPrice", 0);
  // Adverts watched on earlier taps count: a price of 3 with 1 watched leaves 2.
  if (unLockTypeCfg == CostType::PlayAds) unLockPriceCfg -= record.PlayAdsTimes;
  PlayPanelSound(balloon);
  float discount = 1;
  // With a setting of 3, balloons numbered 1 to 3 get the factor and number 4 pays in full.
  if (BaseSetting(kDiscountedBalloonsRow, 0) >= record.NumberGenerated) {  // 0: no balloon is discounted
    discount = BaseConfig(kDiscountRow).Float("Parameter1", 1);
  }
  Notify(MSG_BALLOON_UNLOCK, balloon.SpriteID(), record.ArticleId, unLockTypeCfg, unLockPriceCfg, discount,
         Action<bool>{this, &AirBalloonActionNormalClick::OnUnlock},
         Action<bool>{this, &AirBalloonActionNormalClick::OnPause});
}

// Each watched advert counts towards the price, and is saved. The paid mark goes to the disk with the price, at the
// end of this frame: a kill while the balloon opens then finds it paid, and it opens at the next start.
void AirBalloonActionNormalClick::OnUnlock(bool success) {
  // This is called back from the message's receiver, so the balloon and its tree are checked again
  // before the record is touched.
  if (!success || !airBalloon || !airBalloon->GetBTBase()) return;
  AirBalloonSpriteData& record = *airBalloon->BalloonData();
  if (unLockTypeCfg == CostType::PlayAds) {
    ++record.PlayAdsTimes;
    // With 2 adverts left, the first brings this to 1 and returns; the second brings it to 0 and
    // the balloon is paid. For other cost types a single success is enough.
    if (--unLockPriceCfg > 0) return;
  }
  record.ReadyDrop = true;
  SaveSoon();
}

// Only hands the flag to the tree; this leaf does not hold the balloon itself.
void AirBalloonActionNormalClick::OnPause(bool pause) {
  if (airBalloon && airBalloon->GetBTBase())
    airBalloon->GetBTBase()->UpdateParameter(BTConstant::FlotageStopMove, pause);
}

void AirBalloonActionGiftBagClick::OnEnter() {
  AirBalloonArticle& balloon = Owner<AirBalloonArticle>();
  airBalloon = &balloon;
  systemShopId = BalloonRow(balloon).Int("SystemShopID", 0);
  PlayPanelSound(balloon);
  Notify(MSG_UI_SYSTEMSHOP_NOTIFY_SHOW_TRIGGERPACK_VIEW, systemShopId,
         Action<bool>{this, &AirBalloonActionGiftBagClick::OnBought},
         Action<bool>{this, &AirBalloonActionGiftBagClick::OnClosed});
}

// A purchase ends the balloon through the tree's parameter alone. No ReadyDrop mark is set, so
// AirBalloonActionDrop has no article to give for it.
void AirBalloonActionGiftBagClick::OnBought(bool bought) {
  if (bought && airBalloon && airBalloon->GetBTBase()) {
    airBalloon->GetBTBase()->UpdateParameter(BTConstant::IsRegisterDead, true);
  }
}

void AirBalloonActionGiftBagClick::OnClosed(bool closed) {
  if (airBalloon && airBalloon->GetBTBase())
    airBalloon->GetBTBase()->UpdateParameter(BTConstant::FlotageStopMove, closed);
}

void AirBalloonActionDrop::OnEnter() { dropState = DropState::PlayEffect; }

// waitTime is one running sum for both steps, and the first step goes straight on into the second:
// with both limits at 0.3 seconds, the effect and the drop fall in the same frame.
ResultType AirBalloonActionDrop::DoAction() {
  waitTime += platform::Clock::DeltaTime();
  if (dropState == DropState::PlayEffect) {
    if (waitTime < playEffectTime) return ResultType::Running;
    AirBalloonArticle& balloon = Owner<AirBalloonArticle>();
    const TableRow row = BalloonRow(balloon);
    if (const std::string effect = row.Text("OpenEffect"); !effect.empty()) {
      EffectManager::GetInstance().AddToWorld(
          effect, balloon.TransformPos() + balloon.GetSpriteMount(row.Text("OpenEffectLocation")));
    }
    PlayPanelSound(balloon);
    dropState = DropState::Drop;
  }
  if (dropState == DropState::Drop) {
    if (waitTime < dropTime) return ResultType::Running;
    dropState = DropState::None;
    Drop();
  }
  return ResultType::Success;
}

// A balloon gives its article once: the paid mark is spent with the drop.
void AirBalloonActionDrop::Drop() {
  AirBalloonArticle& balloon = Owner<AirBalloonArticle>();
  AirBalloonSpriteData& record = *balloon.BalloonData();
  // Set ahead of the paid check, so the tree is told to end the balloon even when there is nothing
  // to give.
  Tree().UpdateParameter(BTConstant::IsRegisterDead, true);
  if (!record.ReadyDrop) return;
  // Cleared before the drop is announced, so a second call stops at the check above and gives
  // nothing.
  record.ReadyDrop = false;
  DropEntityData drop(balloon.SpriteID(), SPRITE_SOURCE_AIR_BALLOON_OPEN,
                      MapTransfer::ConvertWorldToCell(balloon.Position()), -1, -1);
  drop.DropItem(GAMEOBJECT_SPRITE_ARTICLE, record.ArticleId, 1);
  drop.dropPlaceType = DropPlaceType::NEAREST_ARTICLE;
  Notify(MSG_DROP_ITEM_EVENT, drop);
  // Written once the balloon has left the map, a moment later: until then the disk still holds it paid, so a kill
  // meanwhile opens it again at the next start rather than finding it for sale beside its article.
  SaveAfterPlay();
}

ResultType AirBalloonConditionNormalType::Condition() {
  return SuccessIf(Owner<AirBalloonArticle>().Kind() == AirBalloonType::Normal);
}

ResultType AirBalloonConditionReadyDrop::Condition() {
  return SuccessIf(Owner<AirBalloonArticle>().BalloonData()->ReadyDrop);
}

void RegisterAirBalloonLeaves(BehaviorConfigNode& registry) {
  registry.Config<AirBalloonActionMove, AirBalloonActionNormalClick, AirBalloonActionGiftBagClick, AirBalloonActionDrop,
                  AirBalloonConditionNormalType, AirBalloonConditionReadyDrop>();
}

}  // namespace fern
