/*
 * Runs one walk of a creature as a tree leaf. Entering it finds who names the destination and has
 * a route laid; each tick then takes one step and reports the new place. The destination's
 * provider fills moveData, and SpriteMoveFunction turns that into a route and steps along it. Both
 * are looked up on entering, so DoAction relies on OnEnter having run first.
 */
#include "ai/characters/move_leaves.h"

#include "ai/characters/creature_remark.h"
#include "ai/characters/messages.h"
#include "ai/characters/sprite_move_function.h"
#include "ai/functions/function_steps.h"
#include "ai/tree/bt_concrete.h"
#include "ai/tree/bt_constant.h"
#include "core/game_constants.h"
#include "core/util/game_utils.h"
#include "map/global_grid.h"
#include "sprites/animation/animation_helper.h"
#include "sprites/creatures/character_sprite.h"
#include "sprites/creatures/creature_table_data.h"

namespace fern {
namespace {

using namespace GameConstants;

constexpr float kCheckEvery = 1;
constexpr float kMovedFar = 1;

}  // namespace

void CSActionMove::OnEnter() {
  _characterSprite = OwnerAs<CharacterSprite>();
  _nextCheckTargetPosTime = 0;
  if (!_characterSprite) return;
  function = _characterSprite->GetFunction<SpriteMoveFunction>(CHARACTER_FUNCTION_MOVE);
  GetMoveTo();
  ShowTips();
  iAIMoveTargetHolder = _characterSprite->GetFunction(_moveTo);
  iAIMoveTarget = dynamic_cast<IAIFunctionCSMoveTarget*>(iAIMoveTargetHolder.Get());
  _characterSprite->DoAnimation(ECharacterAnimations::Run);
  moveData = {};
  if (iAIMoveTarget && function && iAIMoveTarget->MoveTarget(moveData)) function->ResetRoute(moveData);
  _nextCheckTargetPosTime = GameUtils::GetTimer(true) + kCheckEvery;
}

void CSActionMove::GetMoveTo() {
  // Once a positive id has been read it is kept, so later entries do not ask the setting again.
  if (_moveTo > 0) return;
  _moveTo = Setting(BTConstant::MoveTo);
}

// A walk to bed may draw a remark whatever the reason for it. Collecting, attacking and building
// do so only when the reason is Opreation, and other destinations stay silent.
void CSActionMove::ShowTips() {
  const CreatureTableData& row = *_characterSprite->TableData;
  const bool byHand = Tree().GetDoFunctionReason() == DecisionReason::Opreation;
  if (_moveTo == CHARACTER_FUNCTION_SLEEP) {
    CreatureRemark(*_characterSprite, row.sleepTextOdds, row.sleepTextArr, SPEAK_TYPE_DOFUNCTION);
  } else if (!byHand) {
    return;
  } else if (_moveTo == CHARACTER_FUNCTION_COLLECT) {
    CreatureRemark(*_characterSprite, row.collectMoveTextOdds, row.collectMoveTextArr, SPEAK_TYPE_DOFUNCTION);
  } else if (_moveTo == CHARACTER_FUNCTION_ATTACK) {
    CreatureRemark(*_characterSprite, row.attackMoveTextOdds, row.attackMoveTextArr, SPEAK_TYPE_DOFUNCTION);
  } else if (_moveTo == CHARACTER_FUNCTION_BUILD) {
    CreatureRemark(*_characterSprite, row.buildMoveTextOdds, row.buildMoveTextArr, SPEAK_TYPE_DOFUNCTION);
  }
}

ResultType CSActionMove::DoAction() {
  // Without the creature, its legs or its destination there is nowhere to go.
  if (!_characterSprite || !function) return ResultType::Fail;
  if (GameUtils::GetTimer(true) >= _nextCheckTargetPosTime) {
    _nextCheckTargetPosTime = GameUtils::GetTimer(true) + kCheckEvery;
    // MoveTarget writes into moveData, so the old point must be saved first. A shift of 0.8 world
    // units keeps the present route, while one of 1.5 has a new one laid.
    const Vec3 old = moveData.TargetPos;
    if (iAIMoveTarget && iAIMoveTarget->MoveTarget(moveData) && glm::length(moveData.TargetPos - old) > kMovedFar) {
      function->ResetRoute(moveData);
    }
  }
  // The step comes before the message, so that listeners get the point and cell it led to.
  const FunctionResultType result = function->Move();
  const Vec3 position = _characterSprite->Position();
  Notify(MSG_SPRITE_MOVE_BY_AI, _characterSprite->SpriteID(), position, GlobalGrid::ConvertWorldToCell(position));
  return StepResult(result);
}

}  // namespace fern
