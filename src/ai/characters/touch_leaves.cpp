/*
 * Answers the player's hand with tree leaves that act on the owning CharacterSprite. A tap or a
 * drag first interrupts the current function and then orders idling with the reason Opreation, so
 * no earlier work runs on underneath. A drag stays Running and reports on each tick, while a tap
 * and a drop are over in one. The guide leaf holds its branch, as it never finishes by itself.
 */
#include "ai/characters/touch_leaves.h"

#include "ai/characters/character_orders.h"
#include "ai/characters/creature_remark.h"
#include "ai/characters/cs_drag_function.h"
#include "ai/characters/cs_drop_function.h"
#include "ai/functions/function_steps.h"
#include "ai/messages.h"
#include "ai/tree/bt_concrete.h"
#include "ai/tree/bt_constant.h"
#include "core/game_constants.h"
#include "sprites/animation/animation_helper.h"
#include "sprites/creatures/character_sprite.h"
#include "sprites/creatures/creature_table_data.h"

namespace fern {

using namespace GameConstants;

ResultType CSActionClick::DoAction() {
  CharacterSprite* self = OwnerAs<CharacterSprite>();
  if (!self) return ResultType::Success;
  CharacterOrders::InterruptCurrentFunction(*self);
  CharacterOrders::DoFunction(*self, CHARACTER_FUNCTION_IDLE, DecisionReason::Opreation);
  self->ResetDecisionCD(CHARACTER_FUNCTION_CLICK);
  CreatureRemark(*self, self->TableData->clickTextOdds, self->TableData->clickTextArr, SPEAK_TYPE_CLICK);
  return ResultType::Success;
}

void CSActionDrag::OnEnter() {
  _characterSprite = OwnerAs<CharacterSprite>();
  if (!_characterSprite) return;
  CharacterOrders::InterruptCurrentFunction(*_characterSprite);
  CharacterOrders::DoFunction(*_characterSprite, CHARACTER_FUNCTION_IDLE, DecisionReason::Opreation);
  _characterSprite->DoAnimation(ECharacterAnimations::Idle);
}

ResultType CSActionDrag::DoAction() {
  const auto drag = FunctionOf<CSDragFunction>(_characterSprite, CHARACTER_FUNCTION_DRAG);
  if (!drag) return ResultType::Fail;
  // Goes out as -1 unless Check changes it. The message is sent on each tick, so its listeners can
  // follow the creature as it is carried.
  int behind = -1;
  const int64_t function = drag->Check(behind);
  Notify(MSG_DRAG_BEHIND_FUNCTION, behind, function);
  return ResultType::Running;
}

ResultType CSActionDrop::DoAction() {
  CharacterSprite* self = OwnerAs<CharacterSprite>();
  const auto drop = FunctionOf<CSDropFunction>(self, CHARACTER_FUNCTION_DROP);
  if (!drop) return ResultType::Fail;
  // The flag is cleared before Drop runs, so whatever Drop sets off already finds it false.
  // Without a drop function the leaf fails earlier and the flag stays as it was.
  Tree().UpdateParameter(BTConstant::IsDrop, false);
  drop->Drop();
  return ResultType::Success;
}

void CSActionGuide::OnEnter() {
  if (CharacterSprite* self = OwnerAs<CharacterSprite>()) self->DoAnimation(ECharacterAnimations::Idle);
}

}  // namespace fern
