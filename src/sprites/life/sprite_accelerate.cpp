#include "sprites/life/sprite_accelerate.h"

#include <algorithm>

namespace fern {

bool SpriteAccelerate::AccelerateElapseTime(bool isBegin, int elapseTime, int step) {
  if (isBegin) {
    for (Entry& entry : accelerateList) entry.complete = false;
  }
  // By index, because an item can add others or clear the list.
  for (size_t i = accelerateList.size(); i-- > 0;) {
    if (i >= accelerateList.size() || accelerateList[i].complete) continue;
    IAccelerateElapseTime* item = accelerateList[i].item.Get();
    const bool wantsMore = item && item->AccelerateElapseTime(isBegin, elapseTime, step);
    if (!wantsMore && i < accelerateList.size()) accelerateList[i].complete = true;
  }
  return !std::ranges::all_of(accelerateList, &Entry::complete);
}

}  // namespace fern
