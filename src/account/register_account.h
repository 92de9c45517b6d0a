/*
 * Declares the call that registers the account screens with a UIManager.
 */
#pragma once

namespace fern {

class UIManager;

void RegisterAccountViews(UIManager& views);

}  // namespace fern
