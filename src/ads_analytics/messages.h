#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ads_analytics/bi_parameters.h"
#include "base/ordered_set.h"
#include "core/bus/message.h"

namespace fern {

struct DropEntityData;
struct LevelRewardItemData;

namespace BI {
enum class LevelAction;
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
FERN_MESSAGE(MSG_BI_EVENT_ENTER_HOMELADN);
FERN_MESSAGE(MSG_BI_EVENT_ENTER_HEROIC_INSTANCE);
FERN_MESSAGE(MSG_BI_EVENT_ENTER_LEVEL, int, BI::LevelAction);  // level id
FERN_MESSAGE(MSG_BI_EVENT_ON_LEVEL_SELECT_REWARD, OrderedSet<Ptr<LevelRewardItemData>>);
FERN_MESSAGE(MSG_BI_EVENT_TUTORIAL, std::string);  // tutorial id
FERN_MESSAGE(MSG_BI_EVENT_OPERATION, int);
FERN_MESSAGE(MSG_BI_EVENT_LTE_IN, int, int);  // activity id, level id
FERN_MESSAGE(MSG_BI_EVENT_LTE_OUT, int, int);
FERN_MESSAGE(MSG_BI_EVENT_HERO, int, int, bool, bool, int, int);  // type, level, free, for diamonds, seat, cost

// Adverts.
FERN_MESSAGE(MSG_AD_COUNTDOWN, int, int);  // advert id, whole seconds left
FERN_MESSAGE(MSG_AD_LOADED, std::string);  // the ad space
FERN_MESSAGE(MSG_AD_CLOSED, int, bool);    // advert id, whether the reward was earned
FERN_MESSAGE(MSG_AD_PLAY_SUCCESS, int);    // advert id

FERN_MESSAGE(MSG_AD_READY, int);  // advert id
FERN_MESSAGE(MSG_AD_NOT_READY);

// The rewards of an advert, rolled with a seed so that showing them and paying one of them agree: reward group, seed,
// and the list; then reward group, seed and the index of the one to drop.
FERN_MESSAGE(MSG_ADVERTISEMENT_AWARD_DATA, int, int, Action<std::vector<DropEntityData>>);
FERN_MESSAGE(MSG_ADVERTISEMENT_AWARD_DROP, int, int, int);

}  // namespace fern
