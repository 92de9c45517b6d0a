#pragma once

#include "sprites/graphics/abs_sprite_graphic_strategy.h"

namespace fern {

// What its owner draws through, whichever strategy is installed. Without one, every call does nothing.
class SpriteGraphic : public AbsSpriteGraphicStrategy {
 public:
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

 private:
  Ptr<AbsSpriteGraphicStrategy> strategy;
};

}  // namespace fern
