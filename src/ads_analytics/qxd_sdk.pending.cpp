/*
 * An init that takes three texts and does nothing with them; isInit stays as it was.
 */
#include "ads_analytics/qxd_sdk.h"

namespace fern {

void QXDSdk::init(std::string_view, std::string_view, std::string_view) {}

}  // namespace fern
