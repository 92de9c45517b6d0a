/*
 * Runs both sides of a fight as tree leaves: a creature attacking, a creature or an article being
 * attacked, the check on health, and the drop on death. The attack leaves hold no combat rules;
 * they ask the owner's function for one step per tick and turn its result into Running, Success or
 * Fail. RegisterCombatLeaves enters the leaves in the registry, each under its own path.
 */
#include "ai/combat/combat_leaves.h"

#include "ai/characters/creature_remark.h"
#include "ai/characters/work_function_base.h"
#include "ai/combat/cs_attack_function.h"
#include "ai/combat/cs_be_attack_function.h"
#include "ai/functions/ai_instance.h"
#include "ai/functions/function_steps.h"
#include "ai/tree/behavior_config_node.h"
#include "ai/tree/bt_constant.h"
#include "core/game_constants.h"
#include "merge/drops/drop_input_drop_data.h"
#include "merge/drops/messages.h"
#include "merge/normal_article.h"
#include "sprites/animation/animation_helper.h"
#include "sprites/creatures/character_sprite.h"
#include "sprites/creatures/creature_table_data.h"
#include "sprites/data/character_sprite_data.h"

namespace fern {

using namespace GameConstants;

void CSActionAttack::OnEnter() {
  _characterSprite = OwnerAs<CharacterSprite>();
  if (!_characterSprite) return;
  const CreatureTableData& row = *_characterSprite->TableData;
  CreatureRemark(*_characterSprite, row.attackTextOdds, row.attackTextArr, SPEAK_TYPE_ATTACK);
  // Entering only poses the creature in idle, facing its target; the blows come from Attack() in
  // DoAction.
  _characterSprite->DoAnimation(ECharacterAnimations::Idle);
  _characterSprite->FaceToTarget(CHARACTER_FUNCTION_ATTACK);
  SendGatherEvent(*_characterSprite, CHARACTER_FUNCTION_ATTACK, "3", row.AttackExpend);
}

ResultType CSActionAttack::DoAction() {
  const auto function = FunctionOf<IAIFunctionCSAttack>(_characterSprite, CHARACTER_FUNCTION_ATTACK);
  if (!function) return ResultType::Fail;
  switch (function->Attack()) {
    case FunctionResultType::Doing: return ResultType::Running;
    case FunctionResultType::Interrupted:
      // Only a broken-off attack resets the cool-down here. A finished one just succeeds and
      // leaves the cool-down alone.
      _characterSprite->ResetDecisionCD(CHARACTER_FUNCTION_ATTACK);
      return ResultType::Fail;
    default: return ResultType::Success;
  }
}

void CSActionBeAttack::OnEnter() { _iAiInstance = OwnerAs<IAIInstance>(); }

ResultType CSActionBeAttack::DoAction() {
  const auto function = FunctionOf<IAIFunctionMBeAttacked>(_iAiInstance, CHARACTER_FUNCTION_BEATTACK);
  return function ? StepResult(function->BeAttacked()) : ResultType::Fail;
}

void NAActionBeAttack::OnEnter() {
  _normalArticle = OwnerAs<NormalArticle>();
  // Looked up once on entry and used for the whole stay, while the creature leaves above fetch
  // their function on each tick.
  function = FunctionOf<IAIFunctionNABeAttacked>(_normalArticle, ARTICLE_FUNCTION_BEATTACK);
}

ResultType NAActionBeAttack::DoAction() { return function ? StepResult(function->BeAttacked()) : ResultType::Fail; }

void CSConditionHP::OnEnter() {
  _characterSprite = OwnerAs<CharacterSprite>();
  _desirtValue = Setting(BTConstant::MonsterHasHP, false);
}

ResultType CSConditionHP::Condition() {
  if (!_characterSprite) return ResultType::Fail;
  // Succeeds when being alive matches the wanted value. With HP 0 and false wanted it succeeds,
  // with HP 5 and false wanted it fails, and with true wanted both turn round.
  return SuccessIf((_characterSprite->CharacterData->HP > 0) == _desirtValue);
}

void MActionDeadDrop::OnEnter() {
  _characterSprite = OwnerAs<CharacterSprite>();
  // Makes the leaf ready again, so each entry can drop once.
  _callDrop = false;
}

ResultType MActionDeadDrop::DoAction() {
  if (_callDrop || !_characterSprite) return ResultType::Fail;
  // Set before the message goes out, so nothing that the drop sets off can cause a second one. A
  // further tick in the same stay fails.
  _callDrop = true;
  Notify(MSG_DROP, DropInputDropData(_characterSprite->SpriteID(), SPRITE_SOURCE_BEATTACK_DEAD_DROP,
                                     _characterSprite->Coordinate(), -1, -1, _characterSprite->TableData->DeadDrop));
  return ResultType::Success;
}

void RegisterCombatLeaves(BehaviorConfigNode& registry) {
  // The path is the key a leaf is registered under, so changing the text changes the name it is
  // found by.
  registry.Config<CSActionAttack>("Merge/生物/攻击行为");
  registry.Config<CSActionBeAttack>("Merge/生物/被攻击");
  registry.Config<NAActionBeAttack>("Merge/道具/攻击、击杀");
  registry.Config<CSConditionHP>("Merge/生物/血量判定");
  registry.Config<MActionDeadDrop>("Merge/怪物/死亡掉落");
}

}  // namespace fern
