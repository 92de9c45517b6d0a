#pragma once

#include <string>
#include <string_view>

#include "base/geometry.h"
#include "base/object.h"

namespace fern {

namespace platform {
class Node;
class ParticleSystem;
}  // namespace platform

// One instance of an effect's template. Without the template, or once its node is destroyed, it does nothing.
class EffectEntity : public Object {
 public:
  explicit EffectEntity(std::string_view templateName);

  const std::string& Name() const { return name; }
  const Ref<platform::Node>& Transform() const { return transform; }
  const Ref<platform::ParticleSystem>& Particles() const { return particleSystem; }
  bool Loop() const { return loop; }
  // In seconds of real time; 0 for an effect that loops.
  float LifeTime() const { return lifeTime; }
  bool LifeEnd(float now) const;

  void SetWorldPosition(Vec3 position);
  void SetLocalPosition(Vec3 position);
  void SetLocalScale(Vec3 scale);
  void SetParent(const Ref<platform::Node>& parent);
  void SetActive(bool active);

  // Forced, it plays even if it is playing already.
  void Play(bool force = false);
  void Stop();
  // Leaves its parent, takes its natural size and restarts its clock.
  void Reset();
  // Destroys its node.
  void Release();

  bool inPool = false;

 private:
  void ReadParticleProperties();

  std::string name;
  Ref<platform::Node> transform;
  Ref<platform::ParticleSystem> particleSystem;
  bool loop = false;
  float lifeTime = 0;
  float startTime = 0;
};

}  // namespace fern
