#pragma once

#include <string>

#include "base/geometry.h"
#include "base/object.h"

namespace fern {

class EffectEntity;

namespace platform {
class Node;
}

// A pooled world effect that flies from one point of the world to another along a curve pushed to one side, at about
// a given speed. The screen that owns it starts it and steps it from its own per-frame update.
class UIEffectFly {
 public:
  static constexpr float kDefaultSpeed = 4;  // world units a second

  void Init(Vec3 start, Vec3 end, std::string effectName, float speed);
  // Over the interface: the effect hangs under this node, so that it is drawn with it; the points stay in the world.
  void SetParent(const Ref<platform::Node>& node) { parent = node; }
  // Takes the effect out of the pool at the start and sets off. A flight may start again once the last has ended.
  void SetEffect();
  void UpdateEffect(float deltaTime);
  // Gives the effect back, mid-flight or not.
  void Release();

  bool Flying() const { return startEffect; }
  float Duration() const { return duration; }
  Vec3 Control() const { return control; }

 private:
  Ptr<EffectEntity> entity;
  Ref<platform::Node> entityTransform;
  Vec3 start{0};
  Vec3 control{0};
  Vec3 end{0};
  float duration = 0;
  float time = 0;
  bool startEffect = false;
  float SPEED = kDefaultSpeed;
  std::string effectName;
  Ref<platform::Node> parent;
};

}  // namespace fern
