#pragma once

#include "core/bus/message.h"

namespace fern {

FERN_MESSAGE(MSG_MAIL_REFRESHICONREDPOINT);

}  // namespace fern
