/*
 * Adapts the drawing interface to a ModelController, to which nearly all calls are forwarded. The
 * controller is chosen at construction, and its virtual methods make the same forwarding code
 * serve plain and character models. LoadResource must run before the other calls have a node to
 * work on.
 */
#pragma once

#include "base/event.h"
#include "sprites/graphics/abs_sprite_graphic_strategy.h"
#include "sprites/graphics/model/model_controller.h"

namespace fern {

// Draws a model. Its facing is a turn in degrees; it has no sorting layer and reports no animation.
class ModelStrategy : public AbsSpriteGraphicStrategy {
 public:
  using AnimationInfoDel = Action<std::string_view>;

  void Destory() override { controller->Desotry(); }
  Ref<platform::Node> GetSceneObject() const override;
  void Display() override { controller->Display(); }
  void Hide() override { controller->Hide(); }
  void LoadCollider() override { controller->LoadCollider(); }
  void EnableCollider(bool enable) override { controller->EnableCollider(enable); }
  void DisabledCollider(bool disabled) override { controller->DisabledCollider(disabled); }
  MaybeText GetSortingLayer() const override { return controller->GetLayer(); }
  // A fixed answer, as models have no order; the order given to SetSortingLayer is dropped too.
  int GetSortingLayerOrder() const override { return -1; }
  void SetSortingLayer(std::string_view layer) override { controller->SetLayer(layer); }
  void SetSortingLayer(std::string_view layer, int) override { controller->SetLayer(layer); }
  void SetColor(Color) override {}
  void SetFloatValue(std::string_view parameter, float value) override { controller->SetFloatValue(parameter, value); }
  // Takes degrees, not a facing constant: 90 is a quarter turn.
  void SetDirection(int dir) override { controller->SetDegree(dir); }
  int GetDirection() const override { return controller->GetDegree(); }
  void SetSize(Vec3 size) override { controller->SetSize(size); }

  // Loops are the animator's business.
  void SetAnimation(std::string_view animName, bool) { controller->SetAnimation(animName); }
  // Has no effect, because the controller's AddAnimation is empty; a clip to follow another must
  // be started with SetAnimation.
  void AddAnimation(std::string_view animName, bool) { controller->AddAnimation(animName); }
  void SetPause(bool pause) { controller->SetPause(pause); }
  void AddAnimationInfoListener(const AnimationInfoDel& listener) { onAnimInfo.Add(listener); }
  void RemoveAnimationInfoListener(const AnimationInfoDel& listener) { onAnimInfo.Remove(listener); }

 protected:
  ModelStrategy(int defaultFacing, Ptr<ModelController> made) : defaultDir(defaultFacing), controller(made) {}

  // Only the character strategy applies this on loading; a common model keeps its template's turn
  // until SetDirection is called.
  int defaultDir;
  // Set at construction and used without a null check throughout, so a subclass must always pass a
  // real controller.
  Ptr<ModelController> controller;
  Event<void(std::string_view)> onAnimInfo;  // no model reports its clips yet
};

class ModelCommonStrategy : public ModelStrategy {
 public:
  explicit ModelCommonStrategy(int defaultFacing) : ModelStrategy(defaultFacing, Make<ModelCommonController>()) {}

  void LoadResource(std::string_view resName, const Ref<platform::Node>& go, const Action<>& loadOver = {}) override;

 protected:
  // Lets a subclass supply its own kind of controller while keeping this class's type.
  ModelCommonStrategy(int defaultFacing, Ptr<ModelController> made) : ModelStrategy(defaultFacing, made) {}
};

// A character model, which turns to its default facing as it loads and can be placed on the ground.
class ModelCharacterStrategy : public ModelCommonStrategy {
 public:
  explicit ModelCharacterStrategy(int defaultFacing)
      : ModelCommonStrategy(defaultFacing, Make<ModelCharacterController>()) {}

  void LoadResource(std::string_view resName, const Ref<platform::Node>& go, const Action<>& loadOver = {}) override;
  void SetV2Position(Vec2 v2p) override { Character().SetPosition(v2p); }
  Vec2 GetV2Position() const override { return Character().Position(); }

 private:
  // The cast is unchecked. It holds because the only constructor passes a
  // ModelCharacterController; a new constructor here must do the same.
  ModelCharacterController& Character() const { return static_cast<ModelCharacterController&>(*controller); }
};

}  // namespace fern
