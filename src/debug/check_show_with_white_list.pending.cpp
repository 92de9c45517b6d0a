/*
 * With an empty CheckInit, the cached answer stays false.
 */
#include "debug/check_show_with_white_list.h"

namespace fern {

void CheckShowWithWhiteList::CheckInit() {}

}  // namespace fern
