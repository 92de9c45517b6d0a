/*
 * Leaves with which a monster's tree decides, pollutes, steals, handles its loot and merges. A
 * deciding leaf sends a question over the message bus, and its callback, run during the send,
 * prepares the function and switches the tree with DoFunction; a working leaf then steps that
 * function until it stops answering Doing. Loot is tracked by StealArticleID in the character
 * data, merge partners by the relation proxy. Leaves look up their sprite and functions on entry
 * or when run, and most tolerate finding none.
 */
#include "ai/monsters/monster_leaves.h"

#include "ai/functions/ai_instance.h"
#include "ai/functions/function_steps.h"
#include "ai/messages.h"
#include "ai/monsters/monster_decision_function.h"
#include "ai/monsters/monster_merge_function.h"
#include "ai/monsters/monster_pollute_function.h"
#include "ai/monsters/monster_steal_function.h"
#include "ai/relations/ai_action_relation_proxy.h"
#include "ai/tree/behavior_config_node.h"
#include "ai/tree/bt_constant.h"
#include "articles/functions/na_be_stolen_function.h"
#include "base/parse.h"
#include "config/table_datas.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_lookups.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "core/util/game_utils.h"
#include "level/messages.h"
#include "map/global_grid.h"
#include "merge/drops/drop_entity_data.h"
#include "merge/drops/messages.h"
#include "merge/normal_article.h"
#include "platform/app/clock.h"
#include "platform/app/random.h"
#include "sprites/animation/animation_helper.h"
#include "sprites/creatures/character_sprite.h"
#include "sprites/creatures/creature_table_data.h"
#include "sprites/data/character_sprite_data.h"
#include "sprites/messages.h"
#include "sprites/sprite_proxy.h"

namespace fern {
namespace {

using namespace GameConstants;

}  // namespace

void MActionDecision::OnEnter() {
  _characterSprite = OwnerAs<CharacterSprite>();
  _iAiInstance = OwnerAs<IAIInstance>();
  function = FunctionOf<MonsterDecisionFunction>(_iAiInstance, MONSTER_FUNCTION_DECISION);
}

// Success means that the monster may choose something new now. A monster without the decision
// function has no cooldown and is held back only by an attack.
ResultType MActionDecision::DoAction() {
  BTConcrete& tree = Tree();
  // Comes before the cooldown check, so that a tree with no function falls back to idling even
  // when this run then fails.
  if (tree.GetDoFunctionType() <= 0) tree.DoFunction(CHARACTER_FUNCTION_IDLE, DecisionReason::BySelfWhenIdle);
  if (function && function->CoolDown()) return ResultType::Fail;
  // An attack is not broken off for a new decision. The check stands before ResetCD, so a run
  // refused here does not start a new cooldown.
  if (tree.GetDoFunctionType() == CHARACTER_FUNCTION_ATTACK) return ResultType::Fail;
  if (function) function->ResetCD();
  return ResultType::Success;
}

void MActionIdleFunctionDecision::OnEnter() { _iAiInstance = OwnerAs<IAIInstance>(); }

ResultType MActionIdleFunctionDecision::DoAction() {
  // OnMission raises this during the Notify below, so it has to be cleared first, or an earlier
  // mission would count again.
  decisionResoult = false;
  // Only draws above 7500 out of 10000 ask for a mission, so about three runs in four go straight
  // to Success.
  if (platform::Random::Range(0, 10000) > 7500) {
    Notify(MSG_CS_TRY_GET_NEW_CREATING_MISSION, GetOwner()->SpriteID(),
           Action<bool, int, int64_t>{this, &MActionIdleFunctionDecision::OnMission});
  }
  // The result is turned round: Fail says that a mission was taken and the tree has been switched,
  // Success that the monster is still free.
  return decisionResoult ? ResultType::Fail : ResultType::Success;
}

void MActionIdleFunctionDecision::OnMission(bool hasMission, int targetId, int64_t targetFunction) {
  if (!hasMission) return;
  const Ptr<SpriteProxy>& sprites = GameServer::GetInstance().spriteProxy;
  const Ptr<CharacterSprite> target = sprites ? sprites->GetSprite<CharacterSprite>(targetId) : nullptr;
  // Only a target to attack is accepted, and it must still agree to be attacked by a sprite of
  // this type; any other answer leaves the monster free.
  if (targetFunction != CHARACTER_FUNCTION_BEATTACK || !target ||
      !target->CanBeAttacked(true, GetOwner()->SpriteType())) {
    return;
  }
  // Looks up the monster's own function that pairs with the target's being attacked.
  const int64_t own = CHARACTER_TO_BINDER_FUNCTION_DIC.At(CHARACTER_FUNCTION_BEATTACK).At(SPRITE_CHARACTER_MONSTER);
  // The function is fetched as its base and cast across to the target contract, which needs no
  // knowledge of its class. A missing function gives null, as does one without that contract.
  auto* expected =
      _iAiInstance ? dynamic_cast<IAIFunctionHasExpectedTarget*>(_iAiInstance->GetFunction(own).Get()) : nullptr;
  if (expected) {
    // The target is named before DoFunction, so that the function already has it when the tree
    // turns to the attack.
    expected->TriggerNewID(targetId);
  } else {
    Logger::LogError(Logger::StrConcat("SetExpectedTargetID： funcType： ", own));
  }
  Tree().DoFunction(own, DecisionReason::BySelfWhenIdle);
  decisionResoult = true;
}

void MConditionActiveCD::OnEnter() { _characterSprite = OwnerAs<CharacterSprite>(); }

ResultType MConditionActiveCD::Condition() {
  if (!_characterSprite) return ResultType::Fail;
  float enableTime = 0;
  Tree().GetParameterValue(BTConstant::MonsterEnableActiveTime, enableTime);
  // A negative time bars activity altogether, whatever the clock says.
  if (enableTime < 0) return ResultType::Fail;
  // The clock must have passed the time, not just reached it: with 120 stored, 120 still fails and
  // 120.5 succeeds. MActionStealDestroy writes this time after a theft.
  return SuccessIf(GameUtils::GetTimer(true) > enableTime);
}

void MActionPolluteDecision::OnEnter() {
  _characterSprite = OwnerAs<CharacterSprite>();
  resultType = ResultType::Fail;
}

ResultType MActionPolluteDecision::DoAction() {
  // Set again on each run, because OnMission changes it only on success; if nobody answers the
  // question, the leaf fails.
  resultType = ResultType::Fail;
  if (!_characterSprite) return resultType;
  Notify(MSG_CSM_TRY_GET_POLLUTE_CELL_MISSION, _characterSprite->SpriteID(),
         Action<bool, Cell>{this, &MActionPolluteDecision::OnMission});
  return resultType;
}

void MActionPolluteDecision::OnMission(bool hasMission, Cell cell) {
  const Ptr<MonsterPolluteFunction> function =
      hasMission ? _characterSprite->GetFunction<MonsterPolluteFunction>(MONSTER_FUNCTION_POLLUTE) : nullptr;
  // Covers both no mission and a monster that cannot pollute; in either case the tree keeps its
  // present function.
  if (!function) return;
  // The cell goes in before the tree is switched, so that MActionPollute does not start without
  // one.
  function->SetTargetCell(cell);
  Tree().DoFunction(MONSTER_FUNCTION_POLLUTE, DecisionReason::BySelfWhenIdle);
  resultType = ResultType::Success;
}

void MActionPollute::OnEnter() {
  _characterSprite = OwnerAs<CharacterSprite>();
  function = FunctionOf<MonsterPolluteFunction>(_characterSprite, MONSTER_FUNCTION_POLLUTE);
  if (_characterSprite) _characterSprite->DoAnimation(ECharacterAnimations::Pollute);
}

ResultType MActionPollute::DoAction() {
  if (!function) return ResultType::Fail;
  switch (function->Pollute()) {
    case FunctionResultType::Doing: return ResultType::Running;
    case FunctionResultType::Interrupted: return ResultType::Fail;
    // Success here takes in every answer besides Doing and Interrupted, whereas StepResult would
    // fail whatever is not Done.
    default: return ResultType::Success;
  }
}

// Theft.

ResultType MActionStealDecision::DoAction() {
  // Looked up on each run, as this leaf does so here rather than in OnEnter; OnMission relies on
  // it being set.
  _characterSprite = OwnerAs<CharacterSprite>();
  resultType = ResultType::Fail;
  if (!_characterSprite) return resultType;
  Notify(MSG_CSM_TRY_GET_STEAL_NA_MISSION, _characterSprite->SpriteID(),
         Action<bool, int>{this, &MActionStealDecision::OnMission});
  return resultType;
}

void MActionStealDecision::OnMission(bool hasMission, int articleId) {
  if (!hasMission) return;
  const Ptr<SpriteProxy>& sprites = GameServer::GetInstance().spriteProxy;
  const Ptr<NormalArticle> article = sprites ? sprites->GetSprite<NormalArticle>(articleId) : nullptr;
  // The answer is only an id, so the article is fetched and asked again; one that is gone or
  // cannot be stolen leaves the leaf failing.
  if (!article || !article->CanBeStolen()) return;
  if (const auto steal = _characterSprite->GetFunction<IAIFunctionHasExpectedTarget>(MONSTER_FUNCTION_STEAL)) {
    // MActionSteal turns the monster towards this target on entry, so it is set before DoFunction
    // starts the theft.
    steal->TriggerNewID(articleId);
  } else {
    Logger::LogError(Logger::StrConcat("SetExpectedTargetID： funcType： ", MONSTER_FUNCTION_STEAL));
  }
  Tree().DoFunction(MONSTER_FUNCTION_STEAL, DecisionReason::BySelfWhenIdle);
  resultType = ResultType::Success;
}

void MActionSteal::OnEnter() {
  _characterSprite = OwnerAs<CharacterSprite>();
  if (!_characterSprite) return;
  _characterSprite->DoAnimation(ECharacterAnimations::Steal);
  _characterSprite->FaceToTarget(MONSTER_FUNCTION_STEAL);
}

ResultType MActionSteal::DoAction() {
  // Fetched on each tick through the role, so the leaf depends on Steal alone and fails if the
  // function is gone.
  const auto function = FunctionOf<IAIFunctionCSMSteal>(_characterSprite, MONSTER_FUNCTION_STEAL);
  if (!function) return ResultType::Fail;
  switch (function->Steal()) {
    case FunctionResultType::Doing: return ResultType::Running;
    case FunctionResultType::Interrupted: return ResultType::Fail;
    default: return ResultType::Success;
  }
}

namespace {

Ptr<MonsterStealIdleFunction> LootFunction(CharacterSprite* monster) {
  return FunctionOf<MonsterStealIdleFunction>(monster, MONSTER_FUNCTION_STEAL_IDLE);
}

}  // namespace

void MActionStealIdleDecision::OnEnter() {
  _characterSprite = OwnerAs<CharacterSprite>();
  function = LootFunction(_characterSprite);
}

ResultType MActionStealIdleDecision::DoAction() {
  // Decision is called once for each run, and the leaf succeeds even if the monster has no such
  // function.
  if (function) function->Decision();
  return ResultType::Success;
}

void MActionStealIdle::OnEnter() {
  _characterSprite = OwnerAs<CharacterSprite>();
  function = LootFunction(_characterSprite);
  if (_characterSprite) _characterSprite->DoAnimation(ECharacterAnimations::Idle);
}

ResultType MActionStealIdle::DoAction() {
  // The function keeps the time; the leaf only waits for it. Without the function there is nothing
  // to wait for, and the leaf succeeds at once.
  return function && function->InIdleTime() ? ResultType::Running : ResultType::Success;
}

void MActionStealIdleStroll::OnEnter() {
  _characterSprite = OwnerAs<CharacterSprite>();
  function = LootFunction(_characterSprite);
  _tips.clear();
  // The stroll's time starts on entry, before the first DoAction asks whether it is still running.
  if (function) function->StrollStart();
}

ResultType MActionStealIdleStroll::DoAction() {
  // Fails once the stroll's time is over. While it lasts the leaf answers Success and not Running,
  // so it never holds the tree itself.
  if (!function || !function->InStrollTime()) return ResultType::Fail;
  if (function->IsShowStrollTips(_tips))
    Notify(MSG_SPRITE_SPEAK, _characterSprite->SpriteID(), SPEAK_TYPE_STROLL, _tips);
  return ResultType::Success;
}

void MActionStealDestroy::OnEnter() {
  _characterSprite = OwnerAs<CharacterSprite>();
  function = LootFunction(_characterSprite);
  // The flag is lowered on entry, before DoAction deals with the loot.
  Tree().UpdateParameter(BTConstant::StealDestroyArticle, false);
}

ResultType MActionStealDestroy::DoAction() {
  if (!_characterSprite) return ResultType::Fail;
  // A thief that threw its loot back has destroyed nothing, and keeps the time drawn for that loot.
  const bool carrying = _characterSprite->CharacterData->StealArticleID >= 1;
  // Must follow the reading of carrying, which would otherwise describe the monster after its loot
  // data has been taken away.
  _characterSprite->RemoveStealData();
  BTConcrete& tree = Tree();
  tree.DoFunction(CHARACTER_FUNCTION_IDLE, DecisionReason::BySelfWhenIdle);
  const CreatureTableData& row = *_characterSprite->TableData;
  const int wait = platform::Random::Range(row.ActivityCDMin, row.ActivityCDMax);
  // Stores a moment and not a duration: at 100 seconds on the timer with a wait of 30,
  // MConditionActiveCD fails until the timer has passed 130.
  tree.UpdateParameter(BTConstant::MonsterEnableActiveTime, GameUtils::GetTimer(true) + static_cast<float>(wait));
  if (function && carrying) function->DestroyStealArticle();
  return ResultType::Success;
}

void MActionStealThrow::OnEnter() {
  _characterSprite = OwnerAs<CharacterSprite>();
  function = LootFunction(_characterSprite);
  _coordinate = {0, 0};
}

ResultType MActionStealThrow::DoAction() {
  if (!_characterSprite) return ResultType::Fail;
  const int loot = _characterSprite->CharacterData->StealArticleID;
  // Ids start at 1, so anything lower means that there is no loot to throw and the leaf fails
  // without sending a drop.
  if (loot < 1) return ResultType::Fail;
  _coordinate = GlobalGrid::ConvertWorldToCell(_characterSprite->Position());
  const std::string mount = TableRow("table_creature", _characterSprite->TableID()).Text("CarriageLocation");
  // The loot leaves from the mount point where it is carried, not from the monster's own position.
  const Vec3 start = _characterSprite->Position() + _characterSprite->GetSpriteMount(mount);
  DropEntityData drop(_characterSprite->SpriteID(), SPRITE_SOURCE_TRANSPORT, _coordinate, -1, -1);
  // A type that is missing from the table or is no number becomes 0 instead of stopping the throw.
  drop.DropItem(TryParseLong(TableDatas::GetDataSprite(loot, "Type").value_or("")).value_or(0), loot, 1);
  // The drop is tied to a cell, so its start is given relative to that cell: with the cell at (4,
  // 0) and the mount at (4.5, 1.2), the offset is (0.5, 1.2).
  drop.offset = start - GlobalGrid::ConvertCellToWorld(_coordinate);
  Notify(MSG_DROP_ITEM_EVENT, drop);
  // Done only after the drop has been sent, as the loot's id was read from this data.
  // MActionStealDestroy can then tell a thrown loot from one still carried.
  _characterSprite->RemoveStealData();
  return ResultType::Success;
}

// Merging.

namespace {

Ptr<CharacterSprite> CreatureOf(int spriteId) {
  const Ptr<SpriteProxy>& sprites = GameServer::GetInstance().spriteProxy;
  // A negative id, such as the -1 that MActionPreBeMerge starts with, gives null without a lookup.
  return sprites && spriteId >= 0 ? sprites->GetSprite<CharacterSprite>(spriteId) : nullptr;
}

std::vector<RelationItem> PartnersOf(int spriteId, int64_t functionType) {
  const Ptr<AIActionRelationProxy>& relations = GameServer::GetInstance().aiRelationProxy;
  // Without the proxy the list is empty, which callers treat as having no partners.
  return relations ? relations->GetMissionRelation(spriteId, functionType) : std::vector<RelationItem>{};
}

}  // namespace

void MActionMergeDecision::OnEnter() {
  _characterSprite = OwnerAs<CharacterSprite>();
  function = FunctionOf<MonsterMergeFunction>(_characterSprite, MONSTER_FUNCTION_MERGER);
  resultType = ResultType::Fail;
  _enableMergeList.clear();
  // Zero lets the first run after entry search at once.
  _nextTime = 0;
}

ResultType MActionMergeDecision::DoAction() {
  resultType = ResultType::Fail;
  if (!_characterSprite || !function || _nextTime > GameUtils::GetTimer(true)) return resultType;
  // Set before the checks below, so a search that finds too few partners also waits a full
  // interval before the next one.
  _nextTime = GameUtils::GetTimer(true) + _interval;
  BTConcrete& tree = Tree();
  bool chosen = false;
  tree.GetParameterValue(BTConstant::PreBeMerge, chosen);
  // A monster already chosen as another's partner does not gather partners of its own.
  if (chosen) return resultType;
  _enableMergeList.clear();
  const int self = _characterSprite->SpriteID();
  // The list is read right after the send, so an answer counts only if it comes during it. Only
  // the first _mergeCount ids are taken: were that 2, the answer 7, 9, 12 would give 7 and 9. A
  // shorter answer is dropped whole.
  Notify(MSG_ENABLE_MERGE_SPRITE, self, Action<std::vector<int>>(this, [this](const std::vector<int>& ids) {
           if (ids.size() >= MonsterMergeFunction::_mergeCount)
             _enableMergeList.assign(ids.begin(), ids.begin() + MonsterMergeFunction::_mergeCount);
         }));
  if (_enableMergeList.size() < MonsterMergeFunction::_mergeCount) return resultType;
  function->ResetCD();
  // Each partner is bound before the tree is switched, because MActionMerge counts its partners
  // through the relation proxy and gives up when it finds too few.
  for (const int partner : _enableMergeList) {
    Notify(MSG_BIND_CHARACTER_ARTICLE, self, MONSTER_FUNCTION_MERGER, partner, MONSTER_FUNCTION_PRE_BE_MERGER,
           DecisionReason::BySelfWhenIdle);
  }
  tree.DoFunction(MONSTER_FUNCTION_MERGER, DecisionReason::BySelfWhenIdle);
  resultType = ResultType::Success;
  return resultType;
}

void MActionMerge::OnEnter() {
  _characterSprite = OwnerAs<CharacterSprite>();
  function = FunctionOf<MonsterMergeFunction>(_characterSprite, MONSTER_FUNCTION_MERGER);
  _time = GameUtils::GetTimer(true) + MonsterMergeFunction::_mergeTime;
}

// Answers Running on every path; the leaf is left by a change of function or by the merge itself,
// not by its own result.
ResultType MActionMerge::DoAction() {
  if (!_characterSprite) return ResultType::Running;
  const int self = _characterSprite->SpriteID();
  const std::vector<RelationItem> partners = PartnersOf(self, MONSTER_FUNCTION_MERGER);
  // Counted anew on each tick, so the loss of one partner at any moment calls the merge off and
  // sends the monster back to idling.
  if (partners.size() < MonsterMergeFunction::_mergeCount) {
    if (function) function->Interrupt();
    Tree().DoFunction(CHARACTER_FUNCTION_IDLE, DecisionReason::BySelfWhenIdle);
    return ResultType::Running;
  }
  if (_time > GameUtils::GetTimer(true)) return ResultType::Running;
  // The initiator comes first, then its partners: monster 5 with partners 7 and 9 sends 5, 7, 9.
  std::vector<int> merged{self};
  for (const RelationItem& partner : partners) merged.push_back(partner.SpriteId);
  Notify(MSG_UI_POPULATION_CLICK_MERGEBTN, merged, false);
  return ResultType::Running;
}

void MActionPreBeMerge::OnEnter() {
  _characterSprite = OwnerAs<CharacterSprite>();
  function = FunctionOf<MonsterPreBeMergeFunction>(_characterSprite, MONSTER_FUNCTION_PRE_BE_MERGER);
  _targetId = -1;
  _speed = 0;
  if (!_characterSprite) return;
  const std::vector<RelationItem> partners = PartnersOf(_characterSprite->SpriteID(), MONSTER_FUNCTION_PRE_BE_MERGER);
  if (partners.empty()) return;
  // Seen from the chosen monster, the first sprite in the relation is the initiator that it must
  // walk to.
  _targetId = partners.front().SpriteId;
  if (const Ptr<CharacterSprite> initiator = CreatureOf(_targetId)) {
    // The distance at entry serves as speed per second, so a partner reaches an initiator that
    // stands still in about one second from near or far: 3 units away, it moves at 3 units a
    // second.
    _speed = glm::distance(_characterSprite->Position(), initiator->Position());
  }
}

ResultType MActionPreBeMerge::DoAction() {
  const Ptr<CharacterSprite> initiator = CreatureOf(_targetId);
  // With the initiator gone the monster stays where it is and keeps running; it does not end its
  // own part in the merge.
  if (!_characterSprite || !initiator) return ResultType::Running;
  const Vec3 from = _characterSprite->Position();
  const Vec3 way = initiator->Position() - from;
  const float distance = glm::length(way);
  const float step = _speed * platform::Clock::DeltaTime();
  // The last step lands exactly on the initiator: with 0.05 to go and a step of 0.06 it would
  // overshoot. This also keeps a distance of zero out of the division. From 2 units away the same
  // step covers 0.03 of the way.
  const Vec3 next = distance <= step || distance <= 0 ? initiator->Position() : from + way * (step / distance);
  _characterSprite->LogicPosition().position.SetData(next);
  const Cell cell = GlobalGrid::ConvertWorldToCell(next);
  // The position is written on every tick, the cell only when the monster crosses into another
  // one.
  if (cell != _characterSprite->Coordinate()) _characterSprite->LogicPosition().coordinate.SetData(cell);
  return ResultType::Running;
}

void RegisterMonsterLeaves(BehaviorConfigNode& registry) {
  // Each string is the key under which the registry files a leaf, so it can change only together
  // with the trees that name it.
  registry.Config<MActionDecision>("Merge/怪物/决策");
  registry.Config<MActionIdleFunctionDecision>("Merge/怪物/休闲时站立、溜达决策");
  registry.Config<MConditionActiveCD>("Merge/怪物/是否可以活动");
  registry.Config<MActionPolluteDecision>("Merge/怪物/污染决策");
  registry.Config<MActionPollute>("Merge/怪物/污染");
  registry.Config<MActionStealDecision>("Merge/怪物/偷窃决策");
  registry.Config<MActionSteal>("Merge/怪物/偷窃");
  registry.Config<MActionStealIdleDecision>("Merge/怪物/偷窃Idle决策");
  registry.Config<MActionStealIdle>("Merge/怪物/偷窃Idle");
  registry.Config<MActionStealIdleStroll>("Merge/怪物/偷窃Idle溜达");
  registry.Config<MActionStealDestroy>("Merge/怪物/销毁偷窃道具");
  registry.Config<MActionStealThrow>("Merge/怪物/偷窃Throw");
  registry.Config<MActionMergeDecision>("Merge/怪物/合成决策");
  registry.Config<MActionMerge>("Merge/怪物/合成");
  registry.Config<MActionPreBeMerge>("Merge/怪物/将要被合成");
  RegisterBeStolenLeaves(registry);
}

}  // namespace fern
