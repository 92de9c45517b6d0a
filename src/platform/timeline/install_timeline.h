#pragma once

namespace fern::platform {

// The timeline player's component, its asset loader and its frame step.
void InstallTimeline();

}  // namespace fern::platform
