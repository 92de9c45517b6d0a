/*
 * Tree leaves that take a character from a chosen target to work on it, all going by the tree's
 * present function. The condition reports a fresh target, the bind leaf sends the bind message and
 * resets the trigger, and the ready leaf later sends the readiness message if the target has room.
 * Binding and readiness go out as messages, while partners are read straight from aiRelationProxy.
 * The ready leaf therefore fails until the relation is there.
 */
#include "ai/relations/relation_leaves.h"

#include "ai/functions/ai_instance.h"
#include "ai/messages.h"
#include "ai/relations/ai_action_relation_proxy.h"
#include "ai/tree/behavior_config_node.h"
#include "ai/tree/bt_constant.h"
#include "base/enums.h"
#include "core/game_constants.h"
#include "core/game_lookups.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "sprites/base_sprite.h"
#include "sprites/sprite_proxy.h"

namespace fern {
namespace {

using namespace GameConstants;

// The kinds that a target's function depends on: article, person, monster or hero.
constexpr int64_t kTargetKinds = 0x700001;

IAIFunctionHasExpectedTarget* ExpectedTarget(const IAIInstance* self, int64_t functionType) {
  return self ? dynamic_cast<IAIFunctionHasExpectedTarget*>(self->GetFunction(functionType).Get()) : nullptr;
}

}  // namespace

void CSMActionBind::OnEnter() {
  _functionType = -1;
  _functionType = Tree().GetDoFunctionType();
  const ISprite& self = *GetOwner();
  IAIFunctionHasExpectedTarget* function = ExpectedTarget(OwnerAs<IAIInstance>(), _functionType);
  const int target = function ? function->ExceptedTargetID() : -1;
  // A function without an expected target and one whose target id is negative both end here, with
  // nothing sent.
  if (target < 0) {
    Logger::LogError(Logger::StrConcat("无预期绑定目标 functionType: ", _functionType));
    return;
  }
  const Ptr<SpriteProxy>& sprites = GameServer::GetInstance().spriteProxy;
  // The target was chosen earlier and may have left the map since.
  if (!sprites || !sprites->HasSprite(target)) {
    Logger::LogWarning(Logger::StrConcat("找不到预期绑定目标: sprite id: ", target));
    return;
  }
  const FunctionMap* byKind = CHARACTER_TO_BINDER_FUNCTION_DIC.Find(_functionType);
  // The mask drops the other type bits, so that the lookup matches on kind alone: 0x100005 becomes
  // 0x100001.
  const int64_t* targetFunction = byKind ? byKind->Find(sprites->GetSpriteType(target) & kTargetKinds) : nullptr;
  if (!targetFunction) {
    Logger::LogError(Logger::StrConcat("无预期绑定目标 functionType: ", _functionType));
    return;
  }
  // The target's side comes first in this message; the readiness message below puts the character
  // first.
  Notify(MSG_BIND_CHARACTER_ARTICLE, target, *targetFunction, self.SpriteID(), _functionType,
         Tree().GetDoFunctionReason());
  // Reached only once the bind is sent. The returns above leave the trigger as it was, for
  // CSMConditionHasTargetChanged to read.
  function->ResetTrigger();
}

void CSMActionReady::OnEnter() {
  _functionType = -1;
  _functionType = Tree().GetDoFunctionType();
}

ResultType CSMActionReady::DoAction() {
  const Ptr<AIActionRelationProxy>& relations = GameServer::GetInstance().aiRelationProxy;
  const int self = GetOwner()->SpriteID();
  if (!relations) return ResultType::Fail;
  const std::span<const RelationItem> partners = relations->Relations(self, _functionType);
  if (partners.empty()) return ResultType::Fail;
  // The leaf needs exactly one partner, since with several it could not tell which one the
  // character has reached.
  if (partners.size() > 1) {
    Logger::LogError(Logger::StrConcat("角色就位时，绑定对象数量不正确，Count：", partners.size(), ", SpriteID: ", self,
                                       ", FunctionType: ", _functionType));
    return ResultType::Fail;
  }
  if (_functionType == CHARACTER_FUNCTION_IDLE) {
    Logger::LogError("异常情况：角色就位时，绑定的功能为IDLE");
    return ResultType::Fail;
  }
  // Copied, because the message below may change the list that the span looks into.
  const RelationItem partner = partners.front();
  const Ptr<IAIInstance> target =
      GameServer::GetInstance().spriteProxy->GetSprite<BaseSprite>(partner.SpriteId).As<IAIInstance>();
  if (!target) {
    Logger::LogError(Logger::StrConcat("无预期绑定目标 functionType: ", _functionType));
    return ResultType::Fail;
  }
  auto* work = dynamic_cast<IAIFunctionBind*>(target->GetFunction(partner.FunctionType).Get());
  // The argument is the justIncludeDoing that EnableAdd passes on; the character asking is already
  // among the target's bound partners.
  if (!work || !work->IsBinderNotLimit(true)) return ResultType::Fail;
  Notify(MSG_ON_READY_TO_START_FUNCTION, self, _functionType, partner.SpriteId, partner.FunctionType);
  return ResultType::Success;
}

void CSMActionChangeToDoFunction::OnEnter() {
  _changeToFunctionType = Setting(BTConstant::ChangeToDoFunction);
  _reason = DecisionReason{Setting(BTConstant::ChangeFunctionReason, ToNumber(DecisionReason::BySelfWhenIdle))};
}

ResultType CSMActionChangeToDoFunction::DoAction() {
  if (const IAIInstance* self = OwnerAs<IAIInstance>()) {
    // Must come before DoFunction, after which the tree's present function would be the new one
    // and the old one would go uninterrupted.
    if (const Ptr<IAIFunction> present = self->GetFunction(Tree().GetDoFunctionType())) present->Interrupt();
  }
  Tree().DoFunction(_changeToFunctionType, _reason);
  return ResultType::Success;
}

ResultType CSMConditionHasTargetChanged::Condition() {
  const IAIFunctionHasExpectedTarget* function = ExpectedTarget(OwnerAs<IAIInstance>(), Tree().GetDoFunctionType());
  // A function that has no expected target makes the condition fail, as an unset trigger does.
  return SuccessIf(function && function->IsTrigger());
}

void RegisterRelationLeaves(BehaviorConfigNode& registry) {
  registry.Config<CSMActionBind, CSMActionReady, CSMActionChangeToDoFunction, CSMConditionHasTargetChanged>();
}

}  // namespace fern
