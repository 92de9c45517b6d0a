/*
 * Empty bodies: they take their arguments and change nothing on screen.
 */
#include "activitylevel/hud_activity_order_conversion_item.h"

namespace fern {

void HudActivityOrderConversionItem::Set(const Ref<platform::Node>&) {}

void HudActivityOrderConversionItem::Refresh(int, int) {}

void HudActivityOrderConversionItem::Show(bool) {}

}  // namespace fern
