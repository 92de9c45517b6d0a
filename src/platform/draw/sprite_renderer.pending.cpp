/*
 * Gives SpriteRenderer bodies that draw nothing, ignore the picture and report a default
 * rectangle.
 */
#include "platform/draw/sprite_renderer.h"

namespace fern::platform {

void SpriteRenderer::Describe(Fields&) {}

void SpriteRenderer::SetPicture(const Ptr<Picture>&) {}

Rect SpriteRenderer::LocalBounds() const { return {}; }

void SpriteRenderer::Draw(DrawList&) {}

}  // namespace fern::platform
