/*
 * Answers that no red point shows, whatever has been pulled.
 */
#include "checkin_mail/mail_system_control.h"

namespace fern {

bool MailSystemControl::IsShowMailPoint() const { return false; }

}  // namespace fern
