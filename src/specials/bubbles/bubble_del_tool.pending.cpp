/*
 * Leaves the saved bubbles of a map as they are.
 */
#include "specials/bubbles/bubble_del_tool.h"

namespace fern {

void BubbleDelTool::RemoveExcess(SpriteArchiveData&) {}

}  // namespace fern
