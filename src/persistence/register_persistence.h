/*
 * Declares the call that makes the persistence views known to a UIManager.
 */
#pragma once

namespace fern {

class UIManager;

void RegisterPersistenceViews(UIManager& views);

}  // namespace fern
