#pragma once

#include <string>

#include "core/bus/message.h"

namespace fern {

FERN_MESSAGE(MSG_MAIL_REFRESHICONREDPOINT);
FERN_MESSAGE(MSG_MAIL_RECEIVE, std::string);  // the server mailbox's reply, as it came
// The check-in button may show: its feature has opened.
FERN_MESSAGE(MSG_CHECKIN_CHECKSYSTEMOPEN);

}  // namespace fern
