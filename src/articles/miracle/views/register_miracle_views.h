#pragma once

namespace fern {

class UIManager;

// The screens of miracles and inlay hosts.
void RegisterMiracleViews(UIManager& views);

}  // namespace fern
