#pragma once

namespace fern::platform {

// Registers the input components, listens to the window, and plugs pointer processing into the frame loop.
void InstallInput();

}  // namespace fern::platform
