/*
 * Gives ShowCommonTips an empty body, so its text is dropped unshown.
 */
#include "ui/widgets/ui_common_tools.h"

namespace fern {

void UICommonTools::ShowCommonTips(std::string_view) {}

}  // namespace fern
