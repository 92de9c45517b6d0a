/*
 * Walks a character point by point along a route supplied by the scene. A destination request
 * sends a path message, whose callback stores the route and asks for the position of its first
 * point; Move then advances and asks for the next position on each arrival. While a route is under
 * way, the front of the list and the point walked to must be the same. Init has to run first,
 * since the other methods use the sprite pointer unchecked.
 */
#include "ai/renovation/biology_move_function.h"

#include <algorithm>
#include <cmath>

#include "ai/characters/angle_tools.h"
#include "ai/functions/ai_instance.h"
#include "ai/tree/bt_concrete.h"
#include "ai/tree/bt_constant.h"
#include "base/parse.h"
#include "base/text.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/logger.h"
#include "core/util/game_utils.h"
#include "homeland/messages.h"
#include "homeland/renovation/sprites/renovation_biology_sprite.h"

namespace fern {
namespace {

constexpr float kArrivalRadius = 0.2f;

}  // namespace

void BiologyMoveFunction::Init(ISprite& sprite) {
  _renovationBiologySprite = &Require(dynamic_cast<RenovationBiologySprite*>(&sprite));
  if (const auto* owner = dynamic_cast<IAIInstance*>(&sprite); owner && owner->GetBTBase()) {
    owner->GetBTBase()->UpdateParameter(BTConstant::DoFunction, GameConstants::BIOLOGY_FUNCTION_IDLE);
  }
  // A speed that does not parse becomes 0, which leaves the character standing while Move keeps
  // reporting Running.
  _speed = TryParseFloat(TableRow("table_design_creature", sprite.TableID()).Get("Speed")).value_or(0.0f);
}

// The point reached is saved; the sprite's own SetPathPoint would restart the walk under way.
void BiologyMoveFunction::SetOneHand(int point) {
  _oneHand = point;
  if (RenovationBiologyData* data = _renovationBiologySprite->BiologyData()) data->_pathPoint = point;
}

void BiologyMoveFunction::ResetBiologyPathPoint(int point) {
  _oneHand = point;
  _theOtherHand = point;
  _pathList.clear();
}

void BiologyMoveFunction::SetDestinctionPoint(int point) {
  // No point has been reached yet, so the walk starts from the saved point, or from 0 without
  // data.
  if (_oneHand < 0) {
    const RenovationBiologyData* data = _renovationBiologySprite->BiologyData();
    ResetBiologyPathPoint(data ? data->PathPoint() : 0);
  }
  _destination = point;
  Notify(MSG_RENOVATION_PATH_FIND, _renovationBiologySprite->Position(), _oneHand, _theOtherHand, _destination,
         Action<std::vector<int>>{this, &BiologyMoveFunction::OnPathFound});
}

void BiologyMoveFunction::OnPathFound(std::vector<int> path) {
  _pathList = std::move(path);
  // An empty answer also discards the previous route, and Move then fails.
  if (_pathList.empty()) return;
  // The first point counts as reached at once but stays in the list, so the character still walks
  // to it before going on.
  SetOneHand(_pathList.front());
  _theOtherHand = _pathList.front();
  PrepareNextPoint();
}

void BiologyMoveFunction::PrepareNextPoint() {
  Notify(MSG_RENOVATION_PATH_POSITION, _theOtherHand, Action<Vec3>{this, &BiologyMoveFunction::OnPointPosition});
}

void BiologyMoveFunction::OnPointPosition(Vec3 position) {
  _destinationPos = position;
  const Vec3 towards = position - _renovationBiologySprite->Position();
  // Standing exactly on the point gives no direction to normalise; the zero vector makes Move add
  // nothing and count the point as reached.
  _moveDir = SqrLength(towards) > 0 ? Normalized(towards) : Vec3(0);
  _renovationBiologySprite->SetDirectionWithEight(AngleTools::RenovationMoveDirection(Vec3(0, 1, 0), _moveDir));
}

ResultType BiologyMoveFunction::Move() {
  if (_pathList.empty()) return ResultType::Fail;
  if (_theOtherHand != _pathList.front()) {
    Logger::LogError("移动路点错误");
    return ResultType::Fail;
  }
  // A long frame would carry it past the point and out of reach of it for good: the step stops at the point.
  const Vec3 position = _renovationBiologySprite->Position();
  const float left = std::sqrt(SqrLength(_destinationPos - position));
  const float step = std::min(_speed * GameUtils::GetDeltaTime(), left);
  _renovationBiologySprite->SetPosition(position + _moveDir * step);
  // At speed 4 and a frame time of 0.1 the step is 0.4: from 0.5 away it leaves 0.1, inside the
  // radius, but from 1.0 away it leaves 0.6 and the walk goes on.
  if (SqrLength(_destinationPos - _renovationBiologySprite->Position()) > kArrivalRadius * kArrivalRadius) {
    return ResultType::Running;
  }

  _pathList.erase(_pathList.begin());
  SetOneHand(_theOtherHand);
  if (_pathList.empty()) return ResultType::Success;
  _theOtherHand = _pathList.front();
  PrepareNextPoint();
  return ResultType::Running;
}

}  // namespace fern
