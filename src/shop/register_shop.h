/*
 * Declares the single entry point that registers the shop's views.
 */
#pragma once

namespace fern {

class UIManager;

void RegisterShopViews(UIManager& views);

}  // namespace fern
