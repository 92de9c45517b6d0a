/*
 * Moves one effect through the world along a curve with a single control point, chosen afresh for
 * each flight. Init only stores the request; SetEffect fetches the effect and works out the curve
 * and the flight time, and UpdateEffect steps it until that time is up and Release hands it back.
 * Init and SetParent therefore come before SetEffect.
 */
#include "ui/overlays/ui_effect_fly.h"

#include <algorithm>
#include <cmath>

#include "core/effects/effect_entity.h"
#include "core/effects/effect_manager.h"
#include "core/util/shapes.h"
#include "platform/app/random.h"

namespace fern {
namespace {

using platform::Random;

constexpr float kNearlyZero = 1e-5f;

}  // namespace

void UIEffectFly::Init(Vec3 from, Vec3 to, std::string name, float speed) {
  start = from;
  end = to;
  effectName = std::move(name);
  SPEED = speed;
}

void UIEffectFly::SetEffect() {
  if (parent) {
    entity = EffectManager::GetInstance().AddToTarget(effectName, Vec3(0), parent);
    if (entity) entity->SetWorldPosition(start);
  } else {
    entity = EffectManager::GetInstance().AddToWorld(effectName, start);
  }
  entityTransform = entity ? entity->Transform() : nullptr;

  const Vec3 d = end - start;
  const float m = glm::length(d);
  // At speed 4, a path of 8 units takes 2 seconds, varied to between 1.6 and 2.4.
  duration = SPEED > 0 ? m / SPEED * Random::Range(0.8f, 1.2f) : 0;
  Vec3 n = m > 0 ? d / m : Vec3(0);
  n.z = 0;
  const int k = Random::Range(0, 3);
  const float side = Random::Range(0, 2) == 0 ? 1.0f : -1.0f;
  // At right angles to the flight, in the plane of the screen.
  Vec3 v = std::abs(n.x) < kNearlyZero ? Vec3(-1, 0, 0) : Vec3(n.y / n.x, -1, 0);
  // The slope above is perpendicular because n.x * (n.y / n.x) - n.y is zero.
  v = glm::normalize(v * side);
  control = start + d * 0.25f * static_cast<float>(k) + v * m * Random::Range(0.25f, 0.5f);
  time = 0;
  startEffect = true;
}

void UIEffectFly::UpdateEffect(float deltaTime) {
  if (!startEffect) return;
  time += deltaTime;
  if (duration < time) {
    Release();
    return;
  }
  const float t = duration > 0 ? std::clamp(time / duration, 0.0f, 1.0f) : 1.0f;
  if (entity) entity->SetWorldPosition(Bezier::BezierPoint(start, control, end, t));
}

void UIEffectFly::Release() {
  // The parent chooses the matching removal, so it must stay the same throughout a flight.
  if (entity && parent) {
    EffectManager::GetInstance().RemoveFromTarget(std::exchange(entity, nullptr));
  } else if (entity) {
    EffectManager::GetInstance().RemoveFromWorld(std::exchange(entity, nullptr));
  }
  entityTransform = nullptr;
  startEffect = false;
  time = 0;
}

}  // namespace fern
