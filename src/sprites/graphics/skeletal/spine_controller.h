#pragma once

#include <string>
#include <string_view>

#include "base/color.h"
#include "base/event.h"
#include "base/geometry.h"
#include "base/text.h"
#include "sprites/animation/animation_helper.h"
#include "sprites/graphics/collider_helper.h"

namespace fern {

namespace platform {
class Skeleton;
class SkeletonRenderer;
}  // namespace platform

// Drives one skeleton. Visibility, sorting, shading and events belong to the world's renderer, so on the canvas those
// calls do nothing; so does every call once the skeleton's node has gone.
class SpineController : public Object {
 public:
  using AnimationInfoDel = Action<AnimationStage, std::string_view>;

  // Makes a new skeleton under `parent`, and drives that one from then on.
  virtual void LoadResources(std::string_view name, const Ref<platform::Node>& parent) = 0;
  void Desotry();
  const Ref<platform::Node>& EngineObject() const { return go; }
  void SetParenter(const Ref<platform::Node>& parent);

  // Clips. One that the skeleton lacks is logged, and lasts 0 seconds.
  void SetAnimation(std::string_view animName, bool isloop);
  void AddAnimation(std::string_view animName, bool isloop);
  float GetAnimationDuration(std::string_view animName) const;
  void SetPause(bool pause);
  // A hidden skeleton plays on, but reports nothing.
  void AddAnimationInfoListener(const AnimationInfoDel& listener) { onAnimInfo.Add(listener); }
  void RemoveAnimationInfoListener(const AnimationInfoDel& listener) { onAnimInfo.Remove(listener); }

  // Its look: as drawn or mirrored, its scale, and a colour of which only the alpha counts, as saturation.
  void SetDir(bool origin);
  void SetSize(Vec3 size);
  void SetColor(Color col);
  void SetFloatValue(std::string_view parameter, float value);
  void Display() { SetShown(true); }
  void Hide() { SetShown(false); }

  // Its place in the drawing order; none and -1 without a renderer.
  MaybeText GetSortingLayer() const;
  int GetSortingLayerOrder() const;
  void SetSortingLayer(std::string_view layer);
  void SetSortingLayer(std::string_view layer, int orderInLayer);

  // Touches.
  virtual void LoadCollider();
  void EnableCollider(bool collider) { touch.Enable(collider); }
  void DisabledCollider(bool disabled) { touch.HoldOff(disabled); }

 protected:
  std::string resName;
  Ref<platform::Node> go;
  Ref<platform::Skeleton> skeleton;
  Ref<platform::SkeletonRenderer> renderer;
  ColliderSwitch touch;
  Event<void(AnimationStage, std::string_view)> onAnimInfo;

 private:
  void SetShown(bool shown);
  // Logs the complaint for a clip that the figure lacks.
  bool CanPlay(std::string_view complaint, std::string_view animName) const;
};

}  // namespace fern
