#pragma once

// The check-in service's replies: an envelope with a code and, for the lists, a result object.

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "checkin_mail/check_in_control.h"

namespace fern::check_in_reply {

using Json = nlohmann::json;

// Each of these throws a std::exception for a reply that cannot be read.
Json Envelope(const std::string& text);  // the reply, which must be an object
int CodeOf(const Json& reply);
// The results, from the envelope's "result".
IsCanCheckInResultData CanCheckIn(const Json& result);
GetCheckInListResultData List(const Json& result);
ShowCheckInMissingItemResultData Missing(const Json& result);
// Where a day's or a make-up's answer says what was handed out ("drops", and a day's "multiple"): beside the
// envelope's "result", or in it where an older service put it there; an empty object when neither holds it.
const Json& Handed(const Json& reply);
// The "drops" of either.
std::vector<CheckInItemMsgData> Items(const Json& list);
std::vector<CheckInRewardItemData> Days(const Json& list);

}  // namespace fern::check_in_reply
