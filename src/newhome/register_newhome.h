#pragma once

namespace fern {

class UIManager;

void RegisterNewhomeViews(UIManager& views);

}  // namespace fern
