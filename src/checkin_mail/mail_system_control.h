#pragma once

#include "base/object.h"

namespace fern {

// The mailbox that the web service fills.
class MailSystemControl : public Object {};

}  // namespace fern
