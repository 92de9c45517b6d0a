#pragma once

namespace fern::platform {

// Makes the drawing, text and skeleton components known to templates, and their assets to the asset store.
void RegisterDrawing();

}  // namespace fern::platform
