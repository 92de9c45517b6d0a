#pragma once

#include <string>

#include "core/bus/message.h"

namespace fern {

FERN_MESSAGE(MSG_MAIL_REFRESHICONREDPOINT);
FERN_MESSAGE(MSG_MAIL_RECEIVE, std::string);  // the server mailbox's reply, as it came

}  // namespace fern
