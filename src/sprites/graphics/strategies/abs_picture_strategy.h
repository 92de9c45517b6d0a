/*
 * Holds what the strategies that draw through sprite renderers have in common: a subclass loads
 * the node, the renderers and the colliders, and the shared methods act on them.
 */
#pragma once

#include <string>
#include <vector>

#include "sprites/graphics/abs_sprite_graphic_strategy.h"
#include "sprites/graphics/collider_helper.h"

namespace fern {

namespace platform {
class SpriteRenderer;
}

// Draws with sprite renderers, and treats them all alike.
class AbsPictureStrategy : public AbsSpriteGraphicStrategy {
 public:
  Ref<platform::Node> GetSceneObject() const override { return ownerGo; }
  void Display() override;
  void Hide() override;
  void EnableCollider(bool enable) override;
  // Turns the sense round: DisabledCollider(true) becomes EnableCollider(false), so an override of
  // EnableCollider serves both.
  void DisabledCollider(bool disabled) override { EnableCollider(!disabled); }
  MaybeText GetSortingLayer() const override;
  int GetSortingLayerOrder() const override;
  void SetSortingLayer(std::string_view layer) override;
  void SetSortingLayer(std::string_view layer, int orderInLayer) override;
  void SetColor(Color col) override;
  void SetFloatValue(std::string_view parameter, float value) override;

  // The first renderer; empty before loading.
  Ref<platform::SpriteRenderer> Renderer() const;

 protected:
  std::string resName;
  Ref<platform::Node> ownerGo;
  // Filled by LoadResource. An entry may be an empty reference, so test each before use.
  std::vector<Ref<platform::SpriteRenderer>> renderers;
  // Filled by LoadCollider, which needs what LoadResource has set.
  Colliders colliders;

 private:
  void SetShown(bool shown);
};

}  // namespace fern
