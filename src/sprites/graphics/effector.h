#pragma once

#include <string_view>
#include <vector>

#include "base/geometry.h"
#include "base/object.h"

namespace fern {

namespace platform {
class Node;
}
class EffectEntity;

// The particle effects that follow one owner, which ticks it and releases it.
class Effector : public Object {
 public:
  // Empty for an empty name or a missing node.
  Ptr<EffectEntity> AddEffect(std::string_view name, Vec3 localPosition, const Ref<platform::Node>& transform);
  void RemoveEffect(Ptr<EffectEntity> entity);
  // The oldest of that name.
  void RemoveEffect(std::string_view name);

  // Removes the effects that have played out.
  void Update() {
    if (!entities.empty()) RemoveEnded();
  }
  bool HasEffects() const { return !entities.empty(); }
  void Release();

 private:
  void RemoveEnded();

  std::vector<Ptr<EffectEntity>> entities;
};

}  // namespace fern
