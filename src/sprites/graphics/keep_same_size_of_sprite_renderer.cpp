/*
 * Copies the origin's size to the target, but only when it differs from the size last seen.
 */
#include "sprites/graphics/keep_same_size_of_sprite_renderer.h"

#include "platform/draw/sprite_renderer.h"
#include "platform/scene/fields.h"

namespace fern {

using platform::SpriteDrawMode;

void KeepSameSizeOfSpriteRenderer::Describe(platform::Fields& fields) {
  Component::Describe(fields);
  fields("OriginSpriteRenderer", OriginSpriteRenderer);
  fields("TargetSpriteRenderer", TargetSpriteRenderer);
}

void KeepSameSizeOfSpriteRenderer::Start() {
  for (const Ref<platform::SpriteRenderer>& renderer : {OriginSpriteRenderer, TargetSpriteRenderer}) {
    if (renderer && renderer->DrawMode() != SpriteDrawMode::Sliced) renderer->SetDrawMode(SpriteDrawMode::Sliced);
  }
  // Zero stands for nothing copied yet, so the first Update passes on any other size.
  originSize = {};
}

void KeepSameSizeOfSpriteRenderer::Update() {
  if (!OriginSpriteRenderer || OriginSpriteRenderer->Size() == originSize) return;
  // Remembered even without a target, and the target's own size is not compared: a target set or
  // resized later is matched at the origin's next change.
  originSize = OriginSpriteRenderer->Size();
  if (TargetSpriteRenderer) TargetSpriteRenderer->SetSize(originSize);
}

}  // namespace fern
