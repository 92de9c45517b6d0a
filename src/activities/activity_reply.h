#pragma once

// The activity service's replies: an envelope with a code, a message and a result.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "activities/activity_config.h"
#include "activities/operational_activities.h"

namespace fern::activity_reply {

using Json = nlohmann::json;

// The reply, or nothing for a text that is no JSON object.
std::optional<Json> Envelope(const std::string& text);
// These throw a std::exception for a member that cannot be read.
int CodeOf(const Json& reply);  // -1 without one
std::string MessageOf(const Json& reply);
// The schedule, from the envelope's "result"; nothing where it is no object.
std::optional<ServerActivityDatas> List(const Json& result);
// The answer to the player entering an activity.
ServerRecordActivityResult Record(const Json& reply);

}  // namespace fern::activity_reply
