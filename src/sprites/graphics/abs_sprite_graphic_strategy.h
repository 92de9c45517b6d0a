#pragma once

#include <string_view>

#include "base/color.h"
#include "base/delegate.h"
#include "base/geometry.h"
#include "base/object.h"
#include "base/text.h"

namespace fern {

namespace platform {
class Node;
}

// One way of drawing something in the world. It is loaded once, given colliders if it can be touched, and destroyed.
class AbsSpriteGraphicStrategy : public Object {
 public:
  // Builds its nodes under `go`, and calls `loadOver` before it returns.
  virtual void LoadResource(std::string_view resName, const Ref<platform::Node>& go, const Action<>& loadOver = {}) = 0;
  virtual void Destory() = 0;
  virtual Ref<platform::Node> GetSceneObject() const = 0;

  // Hiding also turns the colliders off.
  virtual void Display() = 0;
  virtual void Hide() = 0;

  // Touches.
  virtual void LoadCollider() = 0;
  virtual void EnableCollider(bool enable) = 0;
  virtual void DisabledCollider(bool disabled) = 0;

  // Its place in the drawing order.
  virtual MaybeText GetSortingLayer() const = 0;
  virtual int GetSortingLayerOrder() const = 0;
  virtual void SetSortingLayer(std::string_view layer) = 0;
  virtual void SetSortingLayer(std::string_view layer, int orderInLayer) = 0;

  // Its look, and one named value of its shader.
  virtual void SetColor(Color col) = 0;
  virtual void SetFloatValue(std::string_view parameter, float value) = 0;

  // What only some strategies can do; the others ignore it.
  virtual void SetDirection(int /*dir*/) {}
  virtual int GetDirection() const = 0;
  virtual void SetV2Position(Vec2 /*v2p*/) {}
  virtual Vec2 GetV2Position() const { return {}; }
  virtual void SetSize(Vec3 /*size*/) {}
};

}  // namespace fern
