#pragma once

namespace fern::platform {

// Registers the engine's components and asset types, and plugs its systems into the frame loop. It opens neither a
// window nor a sound device. Calling it again does nothing.
void InstallEngine();

}  // namespace fern::platform
