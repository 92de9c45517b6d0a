#pragma once

#include "base/geometry.h"
#include "platform/scene/component.h"

namespace fern {

// Walks and turns a character model of the decorated scene: its root moves, the root's first child (the wheel) turns,
// and the wheel's first child is the model.
class ActorController : public platform::Component {
 public:
  void Describe(platform::Fields& fields) override;
  void Init();
  void BindTransform(const Ref<platform::Node>& root);
  // In degrees about the upright axis.
  void SetDirection(int degree);
  Vec2 Position() const;
  void SetPosition(Vec2 value);

  int regulate = 0;
  float default_deep = 0;
  float default_offset = 0;
  bool IsPause = false;
  int InspectorDegree = 0;
  int Degree = 0;

 private:
  Ref<platform::Node> actorRoot;
  Ref<platform::Node> wheel;
  Ref<platform::Node> actor;
  mutable Vec2 actorPosition{0};
  int lastDirection = 0;
};

}  // namespace fern
