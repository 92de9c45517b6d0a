#pragma once

namespace fern {

class UIManager;

// The screens of start-up.
void RegisterAssetViews(UIManager& views);

}  // namespace fern
