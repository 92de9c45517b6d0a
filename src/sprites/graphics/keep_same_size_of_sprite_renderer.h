#pragma once

#include "base/geometry.h"
#include "platform/scene/component.h"

namespace fern {

namespace platform {
class SpriteRenderer;
}

// Keeps one sliced picture the size of another, such as a frame round a panel that grows.
class KeepSameSizeOfSpriteRenderer : public platform::Component {
 public:
  void Describe(platform::Fields& fields) override;

  Ref<platform::SpriteRenderer> OriginSpriteRenderer;
  Ref<platform::SpriteRenderer> TargetSpriteRenderer;

 protected:
  void Start() override;
  void Update() override;

 private:
  Vec2 originSize;
};

}  // namespace fern
