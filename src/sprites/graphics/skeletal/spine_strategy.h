#pragma once

#include <vector>

#include "sprites/graphics/abs_sprite_graphic_strategy.h"
#include "sprites/graphics/skeletal/spine_controller.h"

namespace fern {

// Draws with skeletons. All of them get every clip and setting, so that a turn to another face goes unnoticed; the one
// that is shown answers questions.
class SpineStrategy : public AbsSpriteGraphicStrategy {
 public:
  explicit SpineStrategy(int defaultFacing) : defaultDir(defaultFacing) {}

  void SetAnimation(std::string_view animName, bool isloop);
  void AddAnimation(std::string_view animName, bool isloop);
  float GetAnimationDuration(std::string_view animName) const;
  void SetPause(bool pause);
  void AddAnimationInfoListener(const SpineController::AnimationInfoDel& listener) { onAnimInfo.Add(listener); }
  void RemoveAnimationInfoListener(const SpineController::AnimationInfoDel& listener) { onAnimInfo.Remove(listener); }

  void Destory() override;
  Ref<platform::Node> GetSceneObject() const override { return scRoot; }
  void Display() override;
  void Hide() override;
  void LoadCollider() override;
  void EnableCollider(bool enable) override;
  void DisabledCollider(bool disabled) override;
  MaybeText GetSortingLayer() const override;
  int GetSortingLayerOrder() const override;
  void SetSortingLayer(std::string_view layer) override;
  void SetSortingLayer(std::string_view layer, int orderInLayer) override;
  void SetColor(Color col) override;
  void SetFloatValue(std::string_view parameter, float value) override;
  void SetDirection(int value) override;
  int GetDirection() const override { return dir; }
  void SetSize(Vec3 size) override;

 protected:
  // Shows a new facing.
  virtual void Turn(int /*facing*/) {}
  // Loads one more skeleton under the root, and passes its events on.
  void AddFace(const Ptr<SpineController>& face, std::string_view skeletonName);
  void Relay(SpineController& face);

  int defaultDir;
  Ref<platform::Node> scRoot;
  std::vector<Ptr<SpineController>> faces;
  Ptr<SpineController> shown;

 private:
  int dir = 0;
  Event<void(AnimationStage, std::string_view)> onAnimInfo;
};

}  // namespace fern
