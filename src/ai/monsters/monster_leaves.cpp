#include "ai/monsters/monster_leaves.h"

#include "ai/functions/ai_instance.h"
#include "ai/messages.h"
#include "ai/monsters/monster_decision_function.h"
#include "ai/monsters/monster_pollute_function.h"
#include "ai/tree/behavior_config_node.h"
#include "ai/tree/bt_constant.h"
#include "core/game_constants.h"
#include "core/game_lookups.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "platform/app/clock.h"
#include "platform/app/random.h"
#include "sprites/animation/animation_helper.h"
#include "sprites/creatures/character_sprite.h"
#include "sprites/sprite_proxy.h"

namespace fern {
namespace {

using namespace GameConstants;

float Now() { return static_cast<float>(platform::Clock::RealTimeSinceStartup()); }

}  // namespace

void MActionDecision::OnEnter() {
  _characterSprite = OwnerAs<CharacterSprite>();
  _iAiInstance = OwnerAs<IAIInstance>();
  function = _iAiInstance ? _iAiInstance->GetFunction<MonsterDecisionFunction>(MONSTER_FUNCTION_DECISION) : nullptr;
}

ResultType MActionDecision::DoAction() {
  BTConcrete& tree = Tree();
  if (tree.GetDoFunctionType() <= 0) tree.DoFunction(CHARACTER_FUNCTION_IDLE, DecisionReason::BySelfWhenIdle);
  if (function && function->CoolDown()) return ResultType::Fail;
  if (tree.GetDoFunctionType() == CHARACTER_FUNCTION_ATTACK) return ResultType::Fail;
  if (function) function->ResetCD();
  return ResultType::Success;
}

void MActionIdleFunctionDecision::OnEnter() { _iAiInstance = OwnerAs<IAIInstance>(); }

ResultType MActionIdleFunctionDecision::DoAction() {
  decisionResoult = false;
  if (platform::Random::Range(0, 10000) > 7500) {
    Notify(MSG_CS_TRY_GET_NEW_CREATING_MISSION, GetOwner()->SpriteID(),
           Action<bool, int, int64_t>{this, &MActionIdleFunctionDecision::OnMission});
  }
  return decisionResoult ? ResultType::Fail : ResultType::Success;
}

void MActionIdleFunctionDecision::OnMission(bool hasMission, int targetId, int64_t targetFunction) {
  if (!hasMission) return;
  const Ptr<SpriteProxy>& sprites = GameServer::GetInstance().spriteProxy;
  const Ptr<CharacterSprite> target = sprites ? sprites->GetSprite<CharacterSprite>(targetId) : nullptr;
  if (targetFunction != CHARACTER_FUNCTION_BEATTACK || !target ||
      !target->CanBeAttacked(true, GetOwner()->SpriteType())) {
    return;
  }
  const int64_t own = CHARACTER_TO_BINDER_FUNCTION_DIC.At(CHARACTER_FUNCTION_BEATTACK).At(SPRITE_CHARACTER_MONSTER);
  auto* expected =
      _iAiInstance ? dynamic_cast<IAIFunctionHasExpectedTarget*>(_iAiInstance->GetFunction(own).Get()) : nullptr;
  if (expected) {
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
  if (enableTime < 0) return ResultType::Fail;
  return SuccessIf(Now() > enableTime);
}

void MActionPolluteDecision::OnEnter() {
  _characterSprite = OwnerAs<CharacterSprite>();
  resultType = ResultType::Fail;
}

ResultType MActionPolluteDecision::DoAction() {
  resultType = ResultType::Fail;
  if (!_characterSprite) return resultType;
  Notify(MSG_CSM_TRY_GET_POLLUTE_CELL_MISSION, _characterSprite->SpriteID(),
         Action<bool, Cell>{this, &MActionPolluteDecision::OnMission});
  return resultType;
}

void MActionPolluteDecision::OnMission(bool hasMission, Cell cell) {
  const Ptr<MonsterPolluteFunction> function =
      hasMission ? _characterSprite->GetFunction<MonsterPolluteFunction>(MONSTER_FUNCTION_POLLUTE) : nullptr;
  if (!function) return;
  function->SetTargetCell(cell);
  Tree().DoFunction(MONSTER_FUNCTION_POLLUTE, DecisionReason::BySelfWhenIdle);
  resultType = ResultType::Success;
}

void MActionPollute::OnEnter() {
  _characterSprite = OwnerAs<CharacterSprite>();
  function =
      _characterSprite ? _characterSprite->GetFunction<MonsterPolluteFunction>(MONSTER_FUNCTION_POLLUTE) : nullptr;
  if (_characterSprite) _characterSprite->DoAnimation(ECharacterAnimations::Pollute);
}

ResultType MActionPollute::DoAction() {
  if (!function) return ResultType::Fail;
  switch (function->Pollute()) {
    case FunctionResultType::Doing: return ResultType::Running;
    case FunctionResultType::Interrupted: return ResultType::Fail;
    default: return ResultType::Success;
  }
}

void RegisterMonsterLeaves(BehaviorConfigNode& registry) {
  registry.Config<MActionDecision, MActionIdleFunctionDecision, MConditionActiveCD, MActionPolluteDecision,
                  MActionPollute>();
}

}  // namespace fern
