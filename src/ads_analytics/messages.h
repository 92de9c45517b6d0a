#pragma once

#include <cstdint>
#include <string>

#include "ads_analytics/bi_parameters.h"
#include "core/bus/message.h"

namespace fern {

namespace BI {
enum class LoadEventType;
enum class ObtainPath;
}  // namespace BI

// Analytics.
FERN_MESSAGE(MSG_BI_EVENT, std::string, BIParameters);  // the event's name
FERN_MESSAGE(MSG_BI_EVENT_LOAD, BI::LoadEventType);
FERN_MESSAGE(MSG_BI_EVENT_LOGIN_ENTER_GAME);
FERN_MESSAGE(MSG_BI_EVENT_GET_USER_AD_TYPE);
FERN_MESSAGE(MSG_BI_EVENT_GRAY, bool);                                   // whether the player is in the gradual release
FERN_MESSAGE(MSG_BI_EVENT_CURRENCY, int64_t, int, BI::ObtainPath, int);  // figure, signed change, why, amount now

// Adverts.
FERN_MESSAGE(MSG_AD_COUNTDOWN, int, int);  // advert id, whole seconds left

}  // namespace fern
