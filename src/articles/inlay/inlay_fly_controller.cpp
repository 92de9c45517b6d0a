/*
 * Moves pictures in a straight line to their targets while a curve sets their size, then removes
 * each one and reports its index. Progress runs from 0 to 1 at 1.5 a second and drives both
 * position and scale.
 */
#include "articles/inlay/inlay_fly_controller.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/node.h"
#include "sprites/base_sprite.h"
#include "sprites/graphics/sprite_child.h"

namespace fern {

float InlayScaleCurve::Evaluate(float time) const {
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  for (size_t i = 1; i < keys.size(); ++i) {
    if (time > keys[i].time) continue;
    const Key& a = keys[i - 1];
    const Key& b = keys[i];
    // With flat ends the Hermite curve keeps only its two value terms.
    const float t = (time - a.time) / (b.time - a.time);
    // Halfway between the keys at 0.2 and 0.6, t is 0.5 and h00 is 0.5, so the scale is 1.25.
    const float h00 = 2 * t * t * t - 3 * t * t + 1;
    return h00 * a.value + (1 - h00) * b.value;
  }
  return keys.back().value;
}

// The start is read from the child, which must already stand there. The curve is held by address,
// so its controller must stay in place during the flight.
InlayFlyItem::InlayFlyItem(int index, std::string name, const Ptr<SpriteChild>& spriteChild, Vec3 dstLocalPos,
                           const InlayScaleCurve& animationCurve)
    : index(index),
      name(std::move(name)),
      spriteChild(spriteChild),
      startPos(spriteChild ? spriteChild->GetLocalPosition() : Vec3(0)),
      dstLocalPos(dstLocalPos),
      animationCurve(&animationCurve) {}

bool InlayFlyItem::Move(float dt) {
  _slider = std::clamp(_slider + 1.5f * dt, 0.0f, 1.0f);
  if (spriteChild) {
    spriteChild->SetLocalPosition(startPos + (dstLocalPos - startPos) * _slider);
    if (spriteChild->Transform()) spriteChild->Transform()->SetLocalScale(Vec3(animationCurve->Evaluate(_slider)));
  }
  // Landing counts from about 0.95, roughly 0.63 seconds after the start.
  return std::abs(_slider - 1) <= 0.05f;
}

void InlayFlyController::AddItem(const std::string& name, const std::string& resName, int index, Vec3 startLocalPos,
                                 Vec3 dstLocalPos) {
  SpriteChildLook look;
  look.localPos = startLocalPos;
  look.sortingOrder = 1;
  const Ptr<SpriteChild> child = _normalArticle->AddChild(name, resName, look);
  _flyList.emplace_back(index, name, child, dstLocalPos, _animationCurve);
}

void InlayFlyController::Update(float dt) {
  // Going backwards, an erase shifts only items already visited.
  for (size_t i = _flyList.size(); i-- > 0;) {
    if (_flyList[i].Move(dt)) RemoveItem(i);
  }
}

void InlayFlyController::RemoveItem(size_t at) {
  // Copied because the erase destroys the original, while its name and index are still needed. The
  // callback comes last, when FlyCount no longer includes this piece.
  const InlayFlyItem item = _flyList[at];
  _flyList.erase(_flyList.begin() + static_cast<std::ptrdiff_t>(at));
  _normalArticle->RemoveChild(item.Name());
  moveCallBack(item.Index());
}

}  // namespace fern
