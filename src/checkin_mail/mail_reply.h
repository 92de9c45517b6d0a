#pragma once

// The mail service's replies: an envelope with a code and, for most, a result object.

#include <nlohmann/json.hpp>
#include <string>

#include "checkin_mail/mail_system_control.h"

namespace fern::mail_reply {

using Json = nlohmann::json;

// Each of these throws a std::exception for a reply that cannot be read.
Json Envelope(const std::string& text);  // the reply, which must be an object
int CodeOf(const Json& reply);
GetEmailListData List(const Json& reply);
ReadEmailData Mail(const Json& reply);
EmailReceiveItemsData Received(const Json& reply);
EmailReceivedAllItemsData ReceivedAll(const Json& reply);
// What a home map's pull says of the red point.
ReceiveMailData Pulled(const Json& reply);

}  // namespace fern::mail_reply
