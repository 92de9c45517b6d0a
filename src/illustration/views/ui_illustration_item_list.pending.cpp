/*
 * Implements the card list's display calls with empty bodies, so they build nothing.
 */
#include "illustration/views/ui_illustration_item_list.h"

namespace fern {

void UIIllustrationItemList::ShowList(const Ref<platform::Node>&, int, const Action<int>&) {}

void UIIllustrationItemList::ShowHabitat() {}

}  // namespace fern
