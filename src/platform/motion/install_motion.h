#pragma once

namespace fern::platform {

// Registers the clip player and the loader of clips, and plugs tweens and clips into the frame loop.
void InstallMotion();

}  // namespace fern::platform
