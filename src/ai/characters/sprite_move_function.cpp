/*
 * Moves a creature along a list of points, one step for each call. ResetRoute fills the list, from
 * the map's answer for ground creatures or with the target alone for flying ones, and Move uses it
 * up from the front until it is empty or the creature is near enough. The w of a point just
 * reached decides whether the next stretch is walked or hopped, and hops are handed to
 * ParabolaMove. ResetRoute must come before Move, which otherwise reports Interrupted.
 */
#include "ai/characters/sprite_move_function.h"

#include <algorithm>

#include "ai/tree/bt_concrete.h"
#include "core/bus/message.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/util/game_utils.h"
#include "level/messages.h"
#include "map/global_grid.h"
#include "pass/warnet_passavant.h"
#include "sprites/creatures/character_sprite.h"
#include "sprites/creatures/creature_table_data.h"

namespace fern {
namespace {

constexpr float kReached = 0.1f;

Vec3 Towards(Vec3 from, Vec3 to, float maxStep) {
  const Vec3 way = to - from;
  const float length = glm::length(way);
  // The last step lands exactly on the target: with 0.3 left and a step of 0.5 it gives the
  // target, not a point beyond it. The second test keeps the division below away from zero.
  if (length <= maxStep || length <= 0) return to;
  return from + way / length * maxStep;
}

}  // namespace

void SpriteMoveFunction::Init(ISprite& sprite) {
  owner = dynamic_cast<CharacterSprite*>(&sprite);
  _routeList.clear();
  _needJump = false;
  _parabolaMove = Make<ParabolaMove>();
}

void SpriteMoveFunction::OnDead() {
  owner = nullptr;
  _routeList.clear();
}

void SpriteMoveFunction::OnReleaseLevel() { OnDead(); }

void SpriteMoveFunction::ResetRoute(const MoveTargetData& moveData) {
  _moveTargetData = moveData;
  _moveTargetData.Distance = std::max(0.01f, moveData.Distance);
  // A hop still under way aims at a point of the old route. Once stopped, it can be set up afresh
  // towards the new one.
  if (IsJump()) _parabolaMove->Stop();
  _routeList.clear();
  if (!owner) return;
  switch (owner->TableData->MoveType) {
    case MoveTypeEnum::Ground:
      // The route must arrive through RouteCallBack before Notify returns, because the list is
      // read on the next line. An empty answer leaves the creature without a route.
      Notify(MSG_ROUTE, owner->Position(), _moveTargetData.TargetPos,
             Action<std::vector<Vec4>>(this, &SpriteMoveFunction::RouteCallBack));
      if (_routeList.empty()) return;
      break;
    case MoveTypeEnum::Air: _routeList.push_back(Vec4(_moveTargetData.TargetPos, 0)); break;
    default: return;
  }
  CalculateDirection(Vec3(_routeList.front()));
}

void SpriteMoveFunction::RouteCallBack(const std::vector<Vec4>& route) { _routeList = route; }

float SpriteMoveFunction::AdjustSpeed(float sourceSpeed) const {
  using namespace GameConstants;
  if (!owner || !owner->IsType(SPRITE_CHARACTER_PERSON | SPRITE_CHARACTER_HERO)) return sourceSpeed;
  const Ptr<WarnetPassavant>& pass = GameServer::GetInstance().warnetPassavant;
  // The buff is a share added to the speed: 0.2 turns a speed of 3 into 3.6. Without a pass the
  // speed is unchanged.
  return sourceSpeed * (1 + (pass ? pass->CreatureBuff(sourceSpeed) : 0.0f));
}

void SpriteMoveFunction::CalculateDirection(Vec3 target) {
  if (!owner) return;
  Vec3 orientation;
  // The direction is worked out between cell coordinates, not world points, so both ends are
  // converted first.
  owner->SetDirection(owner->CalculateDirection(Vec3(GlobalGrid::ConvertWorldToCellInterpolated(owner->Position()), 0),
                                                Vec3(GlobalGrid::ConvertWorldToCellInterpolated(target), 0),
                                                orientation));
}

// The creature takes up no cells, but others ask which one it is in.
void SpriteMoveFunction::Place(Vec3 position) {
  owner->LogicPosition().position.SetData(position);
  const Cell cell = GlobalGrid::ConvertWorldToCell(position);
  if (cell != owner->Coordinate()) owner->LogicPosition().coordinate.SetData(cell);
}

FunctionResultType SpriteMoveFunction::Move() {
  if (_routeList.empty() || !owner) return FunctionResultType::Interrupted;
  const float speed = AdjustSpeed(_moveTargetData.speed);
  switch (owner->TableData->MoveType) {
    case MoveTypeEnum::Ground: WalkStep(speed); break;
    case MoveTypeEnum::Air: FlyStep(speed); break;
  }
  if (_routeList.empty()) return FunctionResultType::Done;
  // What is left is measured in cells, straight to the last point and not along the route. A
  // Distance of 3 ends the move within 2 cells; the least, 0.01, gives a limit below zero, so only
  // an emptied route ends it.
  const Vec2 left = GlobalGrid::ConvertWorldToCellInterpolated(Vec3(_routeList.back())) -
                    GlobalGrid::ConvertWorldToCellInterpolated(owner->Position());
  return glm::length(left) <= _moveTargetData.Distance - 1 ? FunctionResultType::Done : FunctionResultType::Doing;
}

void SpriteMoveFunction::WalkStep(float speed) {
  const Vec3 aim(_routeList.front());
  Vec3 position = owner->Position();
  if (_needJump) {
    if (!_parabolaMove->IsStart()) {
      // A hop goes at three times the walking speed, with half that speed as gravity: a speed of 2
      // gives 6 and 1. It is set up once, on its first step, and Update carries it on from there.
      _gravity = speed * 0.5f;
      _parabolaMove->Init(position, aim, speed * 3, _gravity);
      _parabolaMove->Start();
    }
    position = _parabolaMove->Update();
  } else {
    position = Towards(position, aim, GameUtils::GetDeltaTime() * speed);
  }
  Place(position);
  if (glm::length(position - aim) >= kReached) return;
  // Being within 0.1 counts as reached, and snapping to the point keeps small gaps from adding up
  // along the route.
  Place(aim);
  // This must be read before the point is erased, since its w describes the stretch that starts
  // there.
  _needJump = _routeList.front().w >= 0.5f;
  _routeList.erase(_routeList.begin());
  // Stopping the finished hop lets a second one right after it be set up from its own start.
  if (_parabolaMove->IsStart()) _parabolaMove->Stop();
  if (!_routeList.empty()) CalculateDirection(Vec3(_routeList.front()));
}

void SpriteMoveFunction::FlyStep(float speed) {
  const Vec3 aim(_routeList.front());
  const Vec3 position = Towards(owner->Position(), aim, GameUtils::GetDeltaTime() * speed);
  Place(position);
  if (glm::length(position - aim) < kReached) _routeList.erase(_routeList.begin());
}

}  // namespace fern
