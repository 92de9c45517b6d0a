/*
 * Applies each change of visibility, sorting, colour or float parameter to the whole renderer
 * list, passing over empty references. Questions about sorting are answered by the first renderer
 * alone, so they say nothing about others that differ from it. A subclass's loading fills the
 * list; until then the setters loop over nothing and the getters return their fallbacks.
 */
#include "sprites/graphics/strategies/abs_picture_strategy.h"

#include "platform/draw/sprite_renderer.h"

namespace fern {

void AbsPictureStrategy::Display() { SetShown(true); }

void AbsPictureStrategy::Hide() { SetShown(false); }

void AbsPictureStrategy::SetShown(bool shown) {
  for (const Ref<platform::SpriteRenderer>& renderer : renderers) {
    if (renderer) renderer->SetEnabled(shown);
  }
  // Colliders follow visibility, so Display also switches on those that EnableCollider(false) had
  // switched off before.
  EnableCollider(shown);
}

void AbsPictureStrategy::EnableCollider(bool enable) { ColliderHelper::SetEnabled(colliders, enable); }

MaybeText AbsPictureStrategy::GetSortingLayer() const {
  const Ref<platform::SpriteRenderer> first = Renderer();
  return first ? MaybeText(first->SortingLayerName()) : MaybeText();
}

int AbsPictureStrategy::GetSortingLayerOrder() const {
  const Ref<platform::SpriteRenderer> first = Renderer();
  // 0 can mean that there is no renderer or that the order really is 0; GetSortingLayer tells the
  // two apart.
  return first ? first->sortingOrder : 0;
}

void AbsPictureStrategy::SetSortingLayer(std::string_view layer) {
  for (const Ref<platform::SpriteRenderer>& renderer : renderers) {
    if (renderer) renderer->SetSortingLayerName(layer);
  }
}

void AbsPictureStrategy::SetSortingLayer(std::string_view layer, int orderInLayer) {
  SetSortingLayer(layer);
  for (const Ref<platform::SpriteRenderer>& renderer : renderers) {
    if (renderer) renderer->sortingOrder = orderInLayer;
  }
}

void AbsPictureStrategy::SetColor(Color col) {
  for (const Ref<platform::SpriteRenderer>& renderer : renderers) {
    if (renderer) renderer->color = col;
  }
}

void AbsPictureStrategy::SetFloatValue(std::string_view parameter, float value) {
  for (const Ref<platform::SpriteRenderer>& renderer : renderers) {
    if (renderer) renderer->SetFloat(parameter, value);
  }
}

Ref<platform::SpriteRenderer> AbsPictureStrategy::Renderer() const {
  return renderers.empty() ? nullptr : renderers.front();
}

}  // namespace fern
