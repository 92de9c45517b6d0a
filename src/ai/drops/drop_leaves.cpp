/*
 * Behavior tree leaves that join a sprite's drop abilities to the message bus. Most look their
 * ability up in OnEnter and use it in the action or condition that follows, so entry must come
 * first. They pass state to each other through tree parameters: a failed condition leaves its
 * reason in NotifyTips, and a later leaf speaks it. Goods are either sent out at once or parked
 * until the sprite dies.
 */
#include "ai/drops/drop_leaves.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "ads_analytics/messages.h"
#include "ai/drops/sprite_click_drop_function.h"
#include "ai/drops/sprite_dead_drop_proxy.h"
#include "ai/drops/sprite_survial_drop_function.h"
#include "ai/drops/sprite_time_drop_function.h"
#include "ai/functions/ai_instance.h"
#include "ai/tree/behavior_config_node.h"
#include "ai/tree/bt_concrete.h"
#include "ai/tree/bt_constant.h"
#include "config/localization.h"
#include "config/table_datas.h"
#include "config/table_row.h"
#include "core/bi_parameters.h"
#include "core/effects/effect_manager.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "core/time/time_helper.h"
#include "hud/messages.h"
#include "merge/drops/drop_input_drop_data.h"
#include "merge/drops/messages.h"
#include "merge/normal_article.h"
#include "merge/normal_article_data.h"
#include "persistence/player.h"
#include "persistence/player/coin_proxy.h"
#include "persistence/save_soon.h"
#include "sprites/animation/sprite_tween.h"
#include "sprites/base_sprite.h"
#include "sprites/messages.h"

namespace fern {
namespace {

using namespace GameConstants;

// The tree's tip for a tap on a source whose clicks are spent, and the same with the time until they come back.
constexpr std::string_view kSpentTip = "点击掉落补充中";
constexpr std::string_view kSpentTipWithTime = "点击掉落补充倒计时";

// Gives null for an owner that is null or has no abilities, so callers test the result and not the
// owner.
template <class Function>
Ptr<Function> FunctionOf(const ISprite* owner, int64_t bit) {
  const auto* instance = dynamic_cast<const IAIInstance*>(owner);
  return instance ? instance->GetFunction<Function>(bit) : nullptr;
}

// The pointer is borrowed and holds nothing alive: it is good only while the sprite keeps the
// ability. The leaves fetch it again on each entry for that reason.
IAIDropCellCheck* DropCheckOf(const ISprite* owner, int64_t bit) {
  const auto* instance = dynamic_cast<const IAIInstance*>(owner);
  return instance ? dynamic_cast<IAIDropCellCheck*>(instance->GetFunction(bit).Get()) : nullptr;
}

// An owner that is no BaseSprite gets cell (0, 0), which callers cannot tell from a real
// coordinate.
Cell CellOf(const ISprite* owner) {
  const auto* sprite = dynamic_cast<const BaseSprite*>(owner);
  return sprite ? sprite->Coordinate() : Cell(0, 0);
}

// Parks a drop until the sprite dies.
void OweAtDeath(int spriteId, const DropInputDropData& data) {
  if (const Ptr<SpriteDeadDropProxy>& deadDrop = GameServer::GetInstance().spriteDeadDropProxy) {
    deadDrop->AddData(spriteId, data, false);
  }
}

std::string ClueText(int clue) { return TableRow("table_text_clues", clue).Text("TextKey"); }

}  // namespace

// Lowered on entry, so that one tap is handled once and a flag raised later counts as a new tap.
void SpriteActionClickClear::OnEnter() { Tree().UpdateParameter(BTConstant::IsClick, false); }

ResultType SpriteActionClickEnable::DoAction() {
  const auto* sprite = OwnerAs<BaseSprite>();
  // The effect is decoration: a missing sprite or an empty effect name still counts as success and
  // does not hold up the tree.
  if (!sprite) return ResultType::Success;
  const std::string effect = TableRow("table_article", sprite->TableID()).Text("ClickEffect");
  if (!effect.empty()) {
    const std::string mount = TableRow("table_article", sprite->TableID()).Text("ClickEffectLocation");
    EffectManager::GetInstance().AddToWorld(effect, sprite->TransformPos() + sprite->GetSpriteMount(mount));
  }
  return ResultType::Success;
}

void SpriteActionClickPrepare::OnEnter() {
  function = FunctionOf<SpriteClickDropFunction>(GetOwner(), ARTICLE_FUNCTION_TOUCHDROP);
}

ResultType SpriteActionClickPrepare::DoAction() {
  // The leaf succeeds on both paths, so ClickPrepareDrop and not the result tells whether the drop
  // may go ahead. Without a popup it is set here; with one it is left alone and only the question
  // goes out.
  if (!function || !function->NeedPopUpConfirm()) {
    Tree().UpdateParameter(BTConstant::ClickPrepareDrop, true);
    return ResultType::Success;
  }
  // TryDrop is used here to learn the drop id for a preview. The popup shows just the first entry
  // of the answer; if the answer is empty, entityData keeps what it held.
  function->TryDrop(Action<int, int>::Unowned([this](int, int dropId) {
    const TryDropData answer = TryDropData::Ask(dropId);
    if (!answer.dataList.empty()) entityData = answer.dataList.front();
  }));
  Notify(MSG_HUD_NOTIFYHUD_CLICK_DROP_POPUP_CONFIRM, GetOwner()->SpriteID(), entityData.dropItemType,
         entityData.productCount);
  return ResultType::Success;
}

void SpriteActionClickDrop::OnEnter() {
  function = FunctionOf<SpriteClickDropFunction>(GetOwner(), ARTICLE_FUNCTION_TOUCHDROP);
}

ResultType SpriteActionClickDrop::DoAction() {
  // The confirmation is spent with the tap that it allowed, so that the next tap asks again.
  Tree().UpdateParameter(BTConstant::ClickPrepareDrop, false);
  if (!function) return ResultType::Fail;
  ISprite* owner = GetOwner();
  // An owner whose record is not a NormalArticleData sends -1 along with its drop.
  const auto* record = dynamic_cast<const NormalArticleData*>(owner->Record().Get());
  const int variable = record ? record->coin : -1;
  // The callback borrows this function's locals by reference, so it has to run before Drop returns
  // and must not be kept.
  const bool dropped = function->Drop(Action<int>::Unowned([&](int dropId) {
    Notify(MSG_DROP,
           DropInputDropData(owner->SpriteID(), SPRITE_SOURCE_CLICK_DROP, CellOf(owner), variable, -1, dropId));
    const TableRow merge("table_merge", owner->TableID());
    if (merge && merge.Int("ChainGroupID", 0) == 101) {
      // The event carries the count of the last entry, or 0 if there is none: for counts of 2 and
      // then 5 it reports 5.
      const TryDropData answer = TryDropData::Ask(dropId);
      BIParameters parameters;
      parameters.Set("itemname", TableRow("table_article", owner->TableID()).Text("Name"));
      parameters.Set("itemID", std::to_string(owner->TableID()));
      parameters.Set("cure_amount", std::to_string(answer.dataList.empty() ? 0 : answer.dataList.back().productCount));
      Notify(MSG_BI_EVENT, "orb_use", parameters);
    }
  }));
  // A refused drop leaves here, before the save, the messages and the animation, so it is not
  // counted as a tap that gave something.
  if (!dropped) return ResultType::Fail;
  // What the tap gave is drawn afresh each time, so it is written with the tap that used the click, at the end of this
  // frame: a kill soon after neither takes it back nor lets the same click be made again for other goods.
  SaveSoon();
  // AICropsSequenceClick counts harvests by this message and may start its run from it, so it must
  // follow a drop that went through.
  Notify(MSG_NORMAL_ARTICLE_TRIGGER_CLICK_DROP, owner->SpriteID());
  if (Tree().Parameter(BTConstant::ClickDropDie)) {
    Logger::Log("使用了道具");
    Notify(MSG_NORMAL_ARTICLE_USED, owner->SpriteID(), CellOf(owner));
  }
  if (const auto* sprite = dynamic_cast<BaseSprite*>(owner); sprite && sprite->Tween())
    sprite->Tween()->TryPlayClickDrop();
  function->DropEffect();
  return ResultType::Success;
}

void SpriteActionClickDropDead::OnEnter() {
  function = FunctionOf<SpriteClickDropFunction>(GetOwner(), ARTICLE_FUNCTION_TOUCHDROP);
}

ResultType SpriteActionClickDropDead::DoAction() {
  if (!function) return ResultType::Success;
  ISprite* owner = GetOwner();
  // Unlike SpriteActionClickDrop, this sends no MSG_DROP: the goods are parked under the sprite's
  // id and come out with its death.
  function->ClickDeadDrop(Action<int>::Unowned([&](int dropId) {
    OweAtDeath(owner->SpriteID(),
               DropInputDropData(owner->SpriteID(), SPRITE_SOURCE_CLICK_DROP, CellOf(owner), -1, -1, dropId));
  }));
  return ResultType::Success;
}

void SpriteConditionEnableClickDrop::OnEnter() {
  // The tree's configuration names the ability to test, so the same leaf serves any drop that
  // implements IAIDropCellCheck.
  dropType = Setting(BTConstant::DropFunctionType, -1);
  function = DropCheckOf(GetOwner(), dropType);
}

ResultType SpriteConditionEnableClickDrop::Condition() {
  if (!function) return ResultType::Fail;
  // Starts from success, so a drop with neither gold nor ore in it passes, as does any drop while
  // there is no player or coin data.
  ResultType result = ResultType::Success;
  std::string itemType;
  const Ptr<Player>& player = GameServer::GetInstance().player;
  function->TryDrop(Action<int, int>::Unowned([&](int, int dropId) {
    for (const DropEntityData& data : TryDropData::Ask(dropId).dataList) {
      if (!player || !player->coin) break;
      int amount = 0;
      int cap = 0;
      if (data.dropItemType == GAMEOBJECT_FIGURE_GOLD) {
        amount = player->coin->Gold(), cap = player->coin->GoldMax(), itemType = "1";
      } else if (data.dropItemType == GAMEOBJECT_FIGURE_ORE) {
        amount = player->coin->Ore(), cap = player->coin->OreMax(), itemType = "2";
      } else {
        continue;
      }
      // Only a purse that is already full refuses the drop; the size of the drop plays no part.
      // With a cap of 500, holding 500 fails, while holding 499 passes even if 50 more would come.
      if (amount >= cap) {
        result = ResultType::Fail;
        break;
      }
    }
  }));
  if (result != ResultType::Fail) return result;
  // itemType names the clue row for the full currency, 1 for gold and 2 for ore. The text waits in
  // the tree for SpriteActionUnableClickDropNotify to speak.
  Tree().UpdateParameter(BTConstant::NotifyTips, TableRow("table_text_clues", itemType).Text("TextKey"));
  return ResultType::Fail;
}

// A source whose clicks are spent says when they come back, where they do.
ResultType SpriteActionUnableClickDropNotify::DoAction() {
  std::string tip = Tree().Parameter(BTConstant::NotifyTips);
  const Ptr<SpriteClickDropFunction> function =
      FunctionOf<SpriteClickDropFunction>(GetOwner(), ARTICLE_FUNCTION_TOUCHDROP);
  // The tip is recognised by its exact text, so the constant and the tree's configuration must
  // change together or the countdown is no longer shown. Other tips, such as a full purse, pass
  // through as they are.
  if (tip == kSpentTip && function && !function->EnableDrop()) {
    if (const std::optional<float> seconds = function->SecondsToRefill()) {
      // Rounded up and kept at 1 or more, so the countdown does not read zero while the clicks are
      // still spent: 61.3 seconds shows as 62, and 0.2 as 1.
      const int64_t whole = std::max<int64_t>(1, static_cast<int64_t>(std::ceil(*seconds)));
      tip = Localize(kSpentTipWithTime, TimeHelper::ConvertToHMS(whole));
    }
  }
  Notify(MSG_SPRITE_SPEAK, GetOwner()->SpriteID(), SPEAK_TYPE_NO_SPACE, tip);
  return ResultType::Success;
}

void SpriteActionTipsNotify::OnEnter() {
  // The setting is read only while msg is empty, so a text that is already there wins.
  if (msg.empty()) msg = Setting(BTConstant::NotifyTips);
}

void SpriteActionTimeDrop::OnEnter() {
  function = FunctionOf<SpriteTimeDropFunction>(GetOwner(), ARTICLE_FUNCTION_TIMEDROP);
}

ResultType SpriteActionTimeDrop::DoAction() {
  if (!function) return ResultType::Fail;
  // The ability hands back an index and a place type for the sound and the effect. This leaf adds
  // only those two and sends no drop message itself.
  const bool dropped = function->Drop(Action<int, int, int>::Unowned([this](int index, int, int placeType) {
    function->DropEffect(placeType);
    function->DropSound(index);
  }));
  return SuccessIf(dropped);
}

void SpriteActionTimeDropFull::OnEnter() {
  function = FunctionOf<SpriteTimeDropFunction>(GetOwner(), ARTICLE_FUNCTION_TIMEDROP);
  // Marked on entry and dropped in the action, so MarkFull has run by the time DropFull is called.
  if (function) function->MarkFull();
}

ResultType SpriteActionTimeDropFull::DoAction() {
  if (function) function->DropFull();
  return ResultType::Success;
}

void SpriteActionSurvialDrop::OnEnter() {
  function = FunctionOf<SpriteSurvialDropFunction>(GetOwner(), ARTICLE_FUNCTION_SURVIAL);
}

ResultType SpriteActionSurvialDrop::DoAction() {
  int dropId = 0;
  // dropId means something only when Drop returns true. Having nothing to drop is no failure, and
  // the tree goes on.
  if (!function || !function->Drop(dropId)) return ResultType::Success;
  ISprite* owner = GetOwner();
  // Parked before the notice below goes out, so that a death that follows from it finds the goods
  // waiting.
  OweAtDeath(owner->SpriteID(),
             DropInputDropData(owner->SpriteID(), SPRITE_SOURCE_SURVIAL_DROP, CellOf(owner), -1, -1, dropId));
  Notify(MSG_NORMAL_ARTICLE_KILLED_BY_TIME, owner->SpriteID());
  function->DropEffect();
  return ResultType::Success;
}

void SpriteConditionDropCellCheck::OnEnter() {
  dropType = Setting(BTConstant::DropFunctionType, -1);
  function = DropCheckOf(GetOwner(), dropType);
}

ResultType SpriteConditionDropCellCheck::Condition() {
  if (!function) return ResultType::Fail;
  // Starts from failure, the other way round from the purse check: if no drop is offered or nobody
  // answers the cell check, it counts as having no room.
  ResultType result = ResultType::Fail;
  ISprite* owner = GetOwner();
  function->TryDrop(Action<int, int>::Unowned([&](int index, int dropId) {
    Notify(MSG_DROP_CELL_CHECK, dropId, CellOf(owner), owner->SpriteID(), Action<bool>::Unowned([&](bool room) {
             result = SuccessIf(room);
             // The ability is told the answer under the same index, so it can match it to the drop
             // it offered.
             function->TryDropResult(index, room);
           }));
  }));
  if (result != ResultType::Fail) return result;
  Tree().UpdateParameter(BTConstant::NotifyTips, ClueText(4));
  return ResultType::Fail;
}

// Lowered on entry, so that one opening of the bubble brings one notice.
void BubbleActionNoCellNotify::OnEnter() { Tree().UpdateParameter(BTConstant::UIOpenBubble, false); }

ResultType BubbleActionNoCellNotify::DoAction() {
  // Speaks the same clue as a failed cell check, but directly, without going through NotifyTips.
  Notify(MSG_SPRITE_SPEAK, GetOwner()->SpriteID(), SPEAK_TYPE_NO_SPACE, ClueText(4));
  return ResultType::Success;
}

ResultType SpriteActionDead::DoAction() {
  auto* sprite = OwnerAs<BaseSprite>();
  // MonitorDead keeps Dying from being started again for a sprite that already reports it. The
  // leaf succeeds either way.
  if (sprite && !sprite->MonitorDead()) sprite->Dying();
  return ResultType::Success;
}

void SpriteRegisterDead::OnEnter() { Tree().UpdateParameter(BTConstant::IsRegisterDead, true); }

void RegisterDropLeaves(BehaviorConfigNode& registry) {
  // A new leaf class has to be added to this list as well, since defining it does not register it.
  registry.Config<SpriteActionClickClear, SpriteActionClickEnable, SpriteActionClickPrepare, SpriteActionClickDrop,
                  SpriteActionClickDropDead, SpriteConditionEnableClickDrop, SpriteActionUnableClickDropNotify,
                  SpriteActionTipsNotify, SpriteActionTimeDrop, SpriteActionTimeDropFull, SpriteActionSurvialDrop,
                  SpriteConditionDropCellCheck, BubbleActionNoCellNotify, SpriteActionDead, SpriteRegisterDead>();
}

}  // namespace fern
