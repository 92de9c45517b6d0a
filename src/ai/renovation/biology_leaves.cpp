/*
 * Links the characters' trees to their movement and speech. The idle and stroll actions write the
 * current activity into the tree's DoFunction parameter, and the matching conditions read it back.
 * The walking leaves request a route on entry and then advance it through the shared
 * BiologyMoveFunction on each run. Speech goes out as tip messages carrying the owner's sprite id,
 * shown or hidden by a flag.
 */
#include "ai/renovation/biology_leaves.h"

#include "ai/functions/ai_instance.h"
#include "ai/functions/function_steps.h"
#include "ai/renovation/biology_move_function.h"
#include "ai/tree/bt_concrete.h"
#include "ai/tree/bt_constant.h"
#include "core/game_constants.h"
#include "core/util/game_utils.h"
#include "homeland/renovation/sprites/renovation_biology_sprite.h"
#include "hud/messages.h"
#include "platform/app/random.h"

namespace fern {
namespace {

using namespace GameConstants;

// The line stays until the tree hides it.
constexpr float kUntilHidden = -1;

// A tree in which DoFunction was never set matches no activity, so both conditions fail.
bool IsDoing(const BTConcrete& tree, int64_t function) {
  int64_t doing = 0;
  return tree.GetParameterValue(BTConstant::DoFunction, doing) && doing == function;
}

}  // namespace

void BiologyActionDoIdle::OnEnter() { Tree().UpdateParameter(BTConstant::DoFunction, BIOLOGY_FUNCTION_IDLE); }

void BiologyActionDoStroll::OnEnter() { Tree().UpdateParameter(BTConstant::DoFunction, BIOLOGY_FUNCTION_STROLL); }

ResultType BiologyConditionIdle::Condition() { return SuccessIf(IsDoing(Tree(), BIOLOGY_FUNCTION_IDLE)); }

ResultType BiologyConditionStroll::Condition() { return SuccessIf(IsDoing(Tree(), BIOLOGY_FUNCTION_STROLL)); }

void BiologyActionMoveToPathPoint::OnEnter() {
  // -1 means the setting has not been read yet; once found, the point is kept for later entries.
  if (point == -1) point = Setting(BTDecorateConstant::MoveToPathPoint, -1);
  if (animation.empty()) animation = Setting(BTDecorateConstant::PlayAnimation);
  const auto* owner = OwnerAs<IAIInstance>();
  move = FunctionOf<BiologyMoveFunction>(owner, BIOLOGY_FUNCTION_MOVE);
  if (move) move->SetDestinctionPoint(point);
  if (auto* character = OwnerAs<RenovationBiologySprite>()) character->DoAnimation(animation);
}

// A character without legs goes nowhere.
ResultType BiologyActionMoveToPathPoint::DoAction() { return move ? move->Move() : ResultType::Fail; }

void BiologyActionMoveAndSpeak::OnEnter() {
  // The base entry comes first because it requests the route that DoAction then walks.
  BiologyActionMoveToPathPoint::OnEnter();
  // The settings are read on the first entry only, while the delay is drawn anew and the line
  // becomes due again on each entry.
  if (!std::exchange(read, true)) {
    waitMin = Setting(BTDecorateConstant::WaitTimeMin);
    waitMax = Setting(BTDecorateConstant::WaitTimeMax);
    speak = Setting(BTDecorateConstant::Speak);
  }
  delay = platform::Random::Range(waitMin, waitMax);
  spoken = false;
}

ResultType BiologyActionMoveAndSpeak::DoAction() {
  delay -= GameUtils::GetDeltaTime();
  // With a delay of 1.0 and frames of 0.4, the line comes on the third run, at -0.2; the flag
  // keeps later runs silent.
  if (delay <= 0 && !spoken) {
    spoken = true;
    if (const ISprite* owner = GetOwner()) Notify(MSG_TIPS, owner->SpriteID(), true, speak, kUntilHidden);
  }
  return BiologyActionMoveToPathPoint::DoAction();
}

void BiologyActionRotation::OnEnter() {
  if (rotation == -1) rotation = Setting(BTDecorateConstant::Rotation, -1);
  if (auto* character = OwnerAs<RenovationBiologySprite>()) character->SetDirectionWithEight(rotation);
}

void BiologyActionSpeak::OnEnter() {
  if (speak.empty()) speak = Setting(BTDecorateConstant::Speak);
  if (const ISprite* owner = GetOwner()) Notify(MSG_TIPS, owner->SpriteID(), true, speak, kUntilHidden);
}

void BiologyActionSpeakHide::OnEnter() {
  if (const ISprite* owner = GetOwner()) Notify(MSG_TIPS, owner->SpriteID(), false, std::string(), kUntilHidden);
}

void BiologyActionRespondArticleDoubleClick::OnEnter() {
  // The article double-click condition rejects ids of 0 or below, so -1 keeps it failing until
  // another click is stored.
  Tree().UpdateParameter(BTDecorateConstant::DoubleClickSpriteID, -1);
  Tree().UpdateParameter(BTConstant::DoFunction, BIOLOGY_FUNCTION_RESPOND_ARTICLE_DOUBLE_CLICK);
}

}  // namespace fern
