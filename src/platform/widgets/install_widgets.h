#pragma once

namespace fern::platform {

// Registers the widgets for templates, and plugs layout into the frame loop.
void InstallWidgets();

}  // namespace fern::platform
