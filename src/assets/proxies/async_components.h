#pragma once

#include <string>
#include <string_view>

#include "assets/proxies/async_component.h"
#include "base/color.h"
#include "platform/draw/particle_system.h"
#include "platform/draw/sprite_renderer.h"
#include "platform/input/capsule_collider.h"
#include "platform/motion/animator.h"
#include "platform/motion/rigidbody.h"
#include "platform/scene/node.h"

namespace fern {

// The proxy of one kind of component. `Added` is what an object that has none gets.
template <class Component, class Added = Component>
class AsyncComponentOf : public AsyncComponent {
 public:
  using Kind = Component;
  using AsyncComponent::AsyncComponent;

  // Empty until the object is done, and if it has no such component.
  const Ref<Kind>& Get() const { return component; }

 protected:
  void AddTo(platform::Node& node) override {
    if (!node.GetComponent<Kind>()) node.AddComponent<Added>();
  }
  void OnComponentValid(platform::Node& node) override { component = node.GetComponent<Kind>(); }
  void OnDispose() override { component = nullptr; }

  Ref<Kind> component;
};

using AsyncCapsuleCollider = AsyncComponentOf<platform::CapsuleCollider>;

class AsyncAnimator : public AsyncComponentOf<platform::Animator> {
 public:
  using AsyncComponentOf::AsyncComponentOf;

  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  void ResetAllTrigger();
  void SetInteger(const std::string& name, int value) { SetValue(name, value); }
  void SetBool(const std::string& name, bool value) { SetValue(name, value); }
  void SetFloat(const std::string& name, float value) { SetValue(name, value); }

 private:
  void SetValue(const std::string& name, double value);
};

// Changes a copy of the renderer's material, which others may share.
class AsyncRenderer : public AsyncComponentOf<platform::Renderer, platform::SpriteRenderer> {
 public:
  using AsyncComponentOf::AsyncComponentOf;

  void CacheShader();
  void SetShader(const std::string& shader);
  void ResetCachedShader();
  void SetColor(const std::string& property, Color color);
  // A renderer has one material; any other index does nothing.
  void SetColor(int matIndex, const std::string& property, Color color);
  void SetFloat(const std::string& property, float value);

 private:
  platform::Material& OwnMaterial();

  Ptr<platform::Material> mat;
  std::string cached;
};

class AsyncParticleSystem : public AsyncComponentOf<platform::ParticleSystem> {
 public:
  using AsyncComponentOf::AsyncComponentOf;

  void SetParticleColor(Color color);
  void Play();
  void Stop();
  // In seconds; the largest float while loading, and for a system that loops.
  float GetLifeTime() const;
};

// A loaded body takes these two values even if they were never set.
class AsyncRigidbody : public AsyncComponentOf<platform::Rigidbody> {
 public:
  using AsyncComponentOf::AsyncComponentOf;

  void SetConstraints(platform::RigidbodyConstraints value);
  void SetUseGravity(bool value);

 protected:
  void OnSetup() override;

 private:
  platform::RigidbodyConstraints constraints = platform::RigidbodyConstraints::None;
  bool useGravity = false;
};

}  // namespace fern
