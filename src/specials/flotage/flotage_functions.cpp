/*
 * Works out the drop that a tap gives and the step that a flotage takes each frame. StartEndPos
 * fixes the end and the direction whenever a move is entered, and Move then adds direction times
 * speed times frame time. A path across the screen is kept in viewport units and turned into a
 * world position at each step; a path over the map is stepped in world units.
 */
#include "specials/flotage/flotage_functions.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "ai/tree/bt_concrete.h"
#include "ai/tree/bt_constant.h"
#include "core/game_constants.h"
#include "map/map_transfer.h"
#include "merge/drops/drop_input_drop_data.h"
#include "merge/drops/messages.h"
#include "persistence/save_soon.h"
#include "platform/app/clock.h"
#include "platform/draw/camera.h"
#include "specials/flotage/flotage_article.h"
#include "sprites/data/flotage_sprite_data.h"
#include "tasks/messages.h"

namespace fern {
namespace {

constexpr float kArrivalDistance = 0.1f;
constexpr float kLeastDistance = 0.01f;

Vec3 ToViewport(Vec3 world) {
  const Ref<platform::Camera> camera = platform::Camera::Main();
  return camera ? camera->WorldToViewportPoint(world) : world;
}

Vec3 ToWorld(Vec3 viewport) {
  const Ref<platform::Camera> camera = platform::Camera::Main();
  return camera ? camera->ViewportToWorldPoint(viewport) : viewport;
}

}  // namespace

void FlotageClickFunction::Init(ISprite& sprite) {
  owner = &Require(dynamic_cast<FlotageArticle*>(&sprite));
  Require(owner->GetBTBase())
      .UpdateParameter(BTConstant::FlotageTypeAd, owner->FlotageData()->DropType == MapEventDropType::Ad);
}

// Answers before it returns, and never refuses.
bool FlotageClickFunction::TryDrop(const Action<int, int>& answer) {
  answer(0, owner->FlotageData()->DropId);
  return true;
}

void FlotageClickFunction::Drop() {
  const FlotageSpriteData& record = *owner->FlotageData();
  // Taken from where the flotage is now, however far it has drifted.
  const Cell cell = MapTransfer::ConvertWorldToCell(owner->Position());
  Notify(MSG_DROP,
         DropInputDropData(owner->SpriteID(), GameConstants::SPRITE_SOURCE_FLOTAGE, cell, -1, -1, record.DropId));
  Notify(MSG_TASK_NOTIFY_MAPEVENT, record.ID);
  Notify(MSG_TASK_NOTIFYTASK_CLICK_FLOTAGE);
  // A flotage is never kept on the disk, so what it gave is written at the end of this frame: a kill soon after must
  // not lose it with the flotage.
  SaveSoon();
}

void FlotageMoveFunction::Init(ISprite& sprite) {
  owner = &Require(dynamic_cast<FlotageArticle*>(&sprite));
  const FlotageSpriteData& record = *owner->FlotageData();
  // A copy: MoveTarget hands out this speed until Init runs again, while StartEndPos rereads the
  // end from the record at each entry.
  moveTargetData = {
      .SpriteID = 0, .TargetPos = record.EndPostion.Value, .Distance = kArrivalDistance, .speed = record.Speed};
  isDone = false;
  EnterMove();
}

bool FlotageMoveFunction::OnScreen() const { return owner->FlotageData()->Pathcs == CoordinateSystem::Screen; }

void FlotageMoveFunction::StartEndPos() {
  const FlotageSpriteData& record = *owner->FlotageData();
  Vec3 current = owner->Position();
  // The end of a screen path is in viewport units, so the start must be too before the two are
  // subtracted.
  if (OnScreen()) current = ToViewport(current);
  const Vec3 end = record.EndPostion.Value;
  endPos = Vec3(end.x, end.y, 0);
  const Vec3 way = endPos - Vec3(current.x, current.y, 0);
  // Normalizing a zero vector would give NaN; a flotage already at its end gets no direction, and
  // Move finds it arrived.
  dir = glm::length(way) > 0 ? glm::normalize(way) : Vec3(0);
  screenPos = ToViewport(owner->Position());
  screenPos.z = 0;
}

void FlotageMoveFunction::EnterMove() { StartEndPos(); }

bool FlotageMoveFunction::MoveTarget(MoveTargetData& data) {
  data = moveTargetData;
  return true;
}

// Arrival is judged across the screen alone. A step that carries it past the end has arrived too: a long frame must
// not let it drift on for ever.
void FlotageMoveFunction::Move(int, Vec3, float distance, float speed) {
  isDone = false;
  distance = std::max(distance, kLeastDistance);
  const Vec3 step = dir * speed * platform::Clock::DeltaTime();
  // With the end at x 1.2, dir.x 1 and distance 0.1, x 1.05 is still on its way, 1.12 is near
  // enough, and 1.35 has passed the end, as (1.2 - 1.35) * 1 is below zero.
  const auto arrived = [&](float x) { return std::abs(x - endPos.x) <= distance || (endPos.x - x) * dir.x < 0; };
  if (OnScreen()) {
    // Goes on from its own last value and not from the sprite's position, so the flotage keeps its
    // place on the screen when the camera moves.
    screenPos += step;
    Vec3 world = ToWorld(screenPos);
    world.z = 0;
    owner->LogicPosition().position.SetData(world);
    isDone = arrived(screenPos.x);
  } else {
    const Vec3 position = owner->Position() + step;
    owner->LogicPosition().position.SetData(position);
    isDone = arrived(position.x);
  }
}

}  // namespace fern
