#pragma once

#include <string>
#include <string_view>

#include "base/geometry.h"
#include "base/text.h"
#include "sprites/graphics/collider_helper.h"

namespace fern {

namespace platform {
class Animator;
}
class ActorController;

// Drives one model, made from its template: its turn about the upright axis, its animator's triggers, its size.
class ModelController : public Object {
 public:
  virtual void LoadResources(std::string_view resName, const Ref<platform::Node>& parent);
  virtual void SetDegree(int degree);
  virtual int GetDegree() const;
  void SetAnimation(std::string_view animName);
  // Models queue nothing.
  void AddAnimation(std::string_view) {}
  virtual void SetPause(bool pause);
  void SetSize(Vec3 size);
  void SetFloatValue(std::string_view, float) {}

  const Ref<platform::Node>& EngineObject() const { return go; }
  void Display();
  void Hide();
  void Desotry();
  // Models keep no sorting layer.
  void SetLayer(std::string_view) {}
  MaybeText GetLayer() const { return {}; }
  void SetParenter(const Ref<platform::Node>& parent);
  void LoadCollider() { touch.colliders = ColliderHelper::LoadCollider(go, resName); }
  void EnableCollider(bool collider) { touch.Enable(collider); }
  void DisabledCollider(bool disabled) { touch.HoldOff(disabled); }

 protected:
  virtual void Init();
  // Back to its place after a new parent.
  virtual void Reset();

  std::string resName;
  Ref<platform::Node> go;
  Ref<platform::Animator> animtor;
  ColliderSwitch touch;
};

using ModelCommonController = ModelController;

// A model that walks and turns as an actor of the decorated scene.
class ModelCharacterController : public ModelController {
 public:
  void SetDegree(int degree) override;
  int GetDegree() const override { return degree; }
  void SetPause(bool pause) override;
  Vec2 Position() const;
  void SetPosition(Vec2 value);

 protected:
  void Init() override;
  void Reset() override { SetPosition({}); }

 private:
  Ref<ActorController> actor;
  int degree = 0;
};

}  // namespace fern
