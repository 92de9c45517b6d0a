/*
 * Gives Renderer bodies that do nothing, so enabling one puts it in no list.
 */
#include "platform/draw/renderer.h"

namespace fern {

platform::Renderer::~Renderer() = default;

void platform::Renderer::Describe(Fields&) {}

void platform::Renderer::BoundsChanged() {}

void platform::Renderer::OnEnable() {}

void platform::Renderer::OnDisable() {}

}  // namespace fern
