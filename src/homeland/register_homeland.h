#pragma once

namespace fern {

class UIManager;

void RegisterHomelandViews(UIManager& views);

}  // namespace fern
