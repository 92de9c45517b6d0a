#pragma once

namespace fern {

class UIManager;

void RegisterPacksViews(UIManager& views);

}  // namespace fern
