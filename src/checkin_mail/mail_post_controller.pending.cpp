/*
 * Three empty definitions for the mailbox: calling them loads and repairs nothing.
 */
#include "checkin_mail/mail_post_controller.h"

namespace fern {

void MailPostController::Init(const Ptr<NVSNode>&, std::string_view, bool) {}

void MailPostController::LoadArchive() {}

void MailPostController::TryWipeOffRepeatMails(int) {}

}  // namespace fern
