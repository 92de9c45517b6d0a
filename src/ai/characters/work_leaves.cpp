/*
 * Drives a creature through building, gathering and carrying. Each leaf fetches the creature on
 * entry and then asks its function for one step per tick, giving Running while the work goes on. A
 * finished gathering orders the transport function, for which the remaining leaves find a cell,
 * wait for room or lay the load down. The cell that was found lives in the shared
 * CSTransportFunction, so a leaf that runs later can use it.
 */
#include "ai/characters/work_leaves.h"

#include "ai/characters/character_orders.h"
#include "ai/characters/creature_remark.h"
#include "ai/characters/cs_transport_function.h"
#include "ai/characters/work_function_base.h"
#include "ai/functions/function_steps.h"
#include "ai/tree/bt_concrete.h"
#include "ai/tree/bt_constant.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "core/util/game_utils.h"
#include "level/messages.h"
#include "map/cell_state.h"
#include "map/global_grid.h"
#include "map/map_transfer.h"
#include "sprites/animation/animation_helper.h"
#include "sprites/creatures/character_sprite.h"
#include "sprites/creatures/creature_table_data.h"
#include "sprites/data/character_sprite_data.h"

namespace fern {
namespace {

using namespace GameConstants;

constexpr float kFindEvery = 2;

Ptr<CSTransportFunction> TransportOf(CharacterSprite* creature) {
  return FunctionOf<CSTransportFunction>(creature, CHARACTER_FUNCTION_TRANSPORT);
}

}  // namespace

void CSActionBuild::OnEnter() {
  _characterSprite = OwnerAs<CharacterSprite>();
  if (!_characterSprite) return;
  const CreatureTableData& row = *_characterSprite->TableData;
  CreatureRemark(*_characterSprite, row.buildTextOdds, row.buildTextArr, SPEAK_TYPE_BUILD);
  _characterSprite->DoAnimation(ECharacterAnimations::Gather);
  _characterSprite->FaceToTarget(CHARACTER_FUNCTION_BUILD);
  SendGatherEvent(*_characterSprite, CHARACTER_FUNCTION_BUILD, "2", row.BuildExpend);
}

ResultType CSActionBuild::DoAction() {
  const auto build = FunctionOf<IAIFunctionCSBuild>(_characterSprite, CHARACTER_FUNCTION_BUILD);
  if (!build) return ResultType::Fail;
  const FunctionResultType result = build->Build();
  if (result == FunctionResultType::Doing) return ResultType::Running;
  // A finished build and a broken-off one both reset the cool-down and go back to idle; only the
  // leaf's own result tells them apart.
  _characterSprite->ResetDecisionCD(CHARACTER_FUNCTION_BUILD);
  CharacterOrders::BackToIdle(*_characterSprite);
  return SuccessIf(result != FunctionResultType::Interrupted);
}

void CSActionCollect::OnEnter() {
  _characterSprite = OwnerAs<CharacterSprite>();
  if (!_characterSprite) return;
  const CreatureTableData& row = *_characterSprite->TableData;
  CreatureRemark(*_characterSprite, row.collectTextOdds, row.collectTextArr, SPEAK_TYPE_COLLECTION);
  _characterSprite->DoAnimation(ECharacterAnimations::Gather);
  _characterSprite->FaceToTarget(CHARACTER_FUNCTION_COLLECT);
  function = _characterSprite->GetFunction<IAIFunctionCSCollect>(CHARACTER_FUNCTION_COLLECT);
  SendGatherEvent(*_characterSprite, CHARACTER_FUNCTION_COLLECT, "1", row.CollectExpend);
}

ResultType CSActionCollect::DoAction() {
  if (!function) return ResultType::Fail;
  switch (function->Collect()) {
    case FunctionResultType::Doing: return ResultType::Running;
    case FunctionResultType::Interrupted: CharacterOrders::BackToIdle(*_characterSprite); return ResultType::Fail;
    default:
      // Any result but Doing and Interrupted counts as gathered. The order to carry takes the
      // place of going back to idle, and the collect cool-down is left for CSActionTransport to
      // reset.
      CharacterOrders::DoFunction(*_characterSprite, CHARACTER_FUNCTION_TRANSPORT, DecisionReason::BySelfWhenIdle);
      return ResultType::Success;
  }
}

void CSActionTransportFindCell::OnEnter() {
  _characterSprite = OwnerAs<CharacterSprite>();
  iAIFunction = _characterSprite ? _characterSprite->GetFunction(CHARACTER_FUNCTION_TRANSPORT) : nullptr;
  function = TransportOf(_characterSprite);
}

ResultType CSActionTransportFindCell::DoAction() {
  if (!function) return ResultType::Fail;
  // During the wait this gives Running without looking at the cell, even when one is known. After
  // a search at 10 s the next look comes at 12 s. OnEnter leaves the time alone, so entering the
  // leaf again does not shorten the wait.
  if (_nextFindTime > GameUtils::GetTimer(true)) return ResultType::Running;
  FindCell();
  return SuccessIf(function->HasEmptyCell());
}

void CSActionTransportFindCell::FindCell() {
  const Ptr<MapTransfer>& map = GameServer::GetInstance().mapProxy;
  // A cell found earlier is kept while the map still has it as Normal. This return does not move
  // _nextFindTime, so the next tick may check again. A changed cell or an absent map leads to a
  // new search.
  if (function->HasEmptyCell() && map && map->IsState(function->CellCoodinate(), CellState::Normal)) return;
  // Set before the request goes out, so a search that finds nothing has to wait as well.
  _nextFindTime = GameUtils::GetTimer(true) + kFindEvery;
  // The answer comes through FindCallBack. DoAction reads HasEmptyCell straight after this, so an
  // answer given within the call decides the same tick.
  Notify(MSG_TRANSPORT_POSITION, _characterSprite->CharacterData->CollectArticleId, function->Size(),
         _characterSprite->Position(), Action<bool, Cell>(this, &CSActionTransportFindCell::FindCallBack));
}

// Without a cell, the creature's own position is passed on as the place. The function's record and
// the tree's EmptyCell parameter are updated together, so the two agree on whether there is room.
void CSActionTransportFindCell::FindCallBack(bool found, Cell cell) {
  Vec3 position = _characterSprite->Position();
  if (found) {
    position = GlobalGrid::ConvertCellToWorld(cell);
    Logger::LogWarning(Logger::StrConcat("FindCell:", cell.x, ",", cell.y));
  }
  function->SetFindResult(found, position, cell);
  Tree().UpdateParameter(BTConstant::EmptyCell, found);
}

void CSActionTransportWaitting::OnEnter() {
  _characterSprite = OwnerAs<CharacterSprite>();
  function = TransportOf(_characterSprite);
  if (!_characterSprite) return;
  _characterSprite->DoAnimation(ECharacterAnimations::Idle);
  const CreatureTableData& row = *_characterSprite->TableData;
  CreatureRemark(*_characterSprite, row.noSpaceTextOdds, row.noSpaceTextArr, SPEAK_TYPE_NO_SPACE);
}

void CSActionTransport::OnEnter() {
  _characterSprite = OwnerAs<CharacterSprite>();
  function = TransportOf(_characterSprite);
}

ResultType CSActionTransport::DoAction() {
  if (!function) return ResultType::Fail;
  function->LayDown();
  // The collect cool-down is reset here, once the load is down, because gathering and carrying
  // make up one job.
  _characterSprite->ResetDecisionCD(CHARACTER_FUNCTION_COLLECT);
  CharacterOrders::BackToIdle(*_characterSprite);
  return ResultType::Success;
}

}  // namespace fern
