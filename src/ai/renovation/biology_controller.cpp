/*
 * Passes position, direction, animation, pause and destruction through to the model strategy. A
 * character without one is accepted throughout: the setters then do nothing, the position reads as
 * zero and the direction as 0, so callers need no check.
 */
#include "ai/renovation/biology_controller.h"

#include "sprites/graphics/model/model_strategy.h"

namespace fern {

Vec2 BiologyController::Position() const { return _strategy ? _strategy->GetV2Position() : Vec2(0); }

void BiologyController::SetPosition(Vec2 position) {
  if (_strategy) _strategy->SetV2Position(position);
}

void BiologyController::SetDirection(int dir) {
  if (_strategy) _strategy->SetDirection(dir);
}

int BiologyController::GetDirection() const { return _strategy ? _strategy->GetDirection() : 0; }

void BiologyController::Destory() {
  if (_strategy) _strategy->Destory();
}

void BiologyController::SetAnimation(std::string_view aniName) {
  if (_strategy) _strategy->SetAnimation(aniName, false);
}

void BiologyController::Pause(bool isPause) {
  if (_strategy) _strategy->SetPause(isPause);
}

}  // namespace fern
