#pragma once

#include <string>

#include "base/ordered_map.h"
#include "core/bus/message.h"

namespace fern {

enum class CheckInSelectedComeType;

// The daily check-in's window, its popups and its button.
FERN_MESSAGE(MSG_CHECKIN_TERMINATERMISSING);                                                 // a make-up was given up
FERN_MESSAGE(MSG_CHECKIN_CHECKINCOMPLETE_REFRESHCHECKINVIEW, CheckInSelectedComeType, int);  // and the track
FERN_MESSAGE(MSG_CHECKIN_SELECTEMISSINHREWARDCOMPLETE);
FERN_MESSAGE(MSG_CHECKIN_REFRESHCHECKGATEREDPOINT);
FERN_MESSAGE(MSG_CHECKIN_CHECKSYSTEMOPEN);

struct GetEmailListResultItemData;

FERN_MESSAGE(MSG_MAIL_REFRESHICONREDPOINT);
// The mail window's list, whole or one entry.
FERN_MESSAGE(MSG_MAIL_REFRESHALLMAILITEMS, OrderedMap<int, GetEmailListResultItemData>);
FERN_MESSAGE(MSG_MAIL_REFRESHCURRENTMAILITEMS, GetEmailListResultItemData);
FERN_MESSAGE(MSG_MAIL_RECEIVE, std::string);  // the server mailbox's reply, as it came

}  // namespace fern
