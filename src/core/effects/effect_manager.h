#pragma once

#include <string_view>
#include <vector>

#include "base/text.h"
#include "core/effects/effect_pools.h"
#include "core/singleton.h"

namespace fern {

// Shows pooled particle effects by the names of their templates. An empty or absent name shows nothing.
class EffectManager : public SingletonObject<EffectManager> {
 public:
  // An effect in the world ends by itself, unless it loops.
  Ptr<EffectEntity> AddToWorld(MaybeText name, Vec3 worldPosition);
  void RemoveFromWorld(Ptr<EffectEntity> entity);
  // An effect on a target stays until its owner removes it.
  Ptr<EffectEntity> AddToTarget(MaybeText name, Vec3 localPosition, const Ref<platform::Node>& parent);
  void RemoveFromTarget(const Ptr<EffectEntity>& entity);
  // For a caller that places and plays the effect itself.
  Ptr<EffectEntity> GetEntity(std::string_view name);
  void PutEntity(const Ptr<EffectEntity>& entity);

  void Update();
  // When a map is left: destroys the world's effects and the idle ones.
  void Release();
  void ChangeUser() override {}

 private:
  std::vector<Ptr<EffectEntity>> entities;  // those in the world
  EffectPools pools;
};

}  // namespace fern
