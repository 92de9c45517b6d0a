#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "sprites/graphics/abs_sprite_graphic_strategy.h"

namespace fern {

namespace platform {
class Renderer;
class SkeletonRenderer;
class TreeWatch;
}  // namespace platform

// What its owner draws through, whichever strategy is installed. Without one, every call does nothing.
class SpriteGraphic : public AbsSpriteGraphicStrategy {
 public:
  SpriteGraphic();
  ~SpriteGraphic() override;
  // Destroying the previous strategy is the owner's business.
  void SetStrategy(const Ptr<AbsSpriteGraphicStrategy>& value) { strategy = value; }
  const Ptr<AbsSpriteGraphicStrategy>& Strategy() const { return strategy; }

  void LoadResource(std::string_view resName, const Ref<platform::Node>& go, const Action<>& loadOver = {}) override;
  void Destory() override;
  Ref<platform::Node> GetSceneObject() const override;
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
  void SetDirection(int dir) override;
  int GetDirection() const override;
  void SetV2Position(Vec2 v2p) override;
  Vec2 GetV2Position() const override;
  void SetSize(Vec3 size) override;

  // A renderer of its pictures, and the same renderer as a skeleton's, or null where it draws none.
  struct Part {
    Ref<platform::Renderer> renderer;
    const platform::SkeletonRenderer* skeleton = nullptr;
  };
  // The renderers that its scene object's tree shows, as a search of that tree would find them now. Where a sprite is
  // drawn is asked of many sprites on every frame, and the search cost more than the answer: the list is made again
  // only when the tree changes its shape.
  const std::vector<Part>& Renderers() const;

 private:
  Ptr<AbsSpriteGraphicStrategy> strategy;
  mutable std::unique_ptr<platform::TreeWatch> listedFrom;
  mutable uint64_t listedShape = 0;
  mutable std::vector<Part> renderers;
};

}  // namespace fern
