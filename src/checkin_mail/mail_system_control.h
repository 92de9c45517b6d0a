#pragma once

#include "base/object.h"

namespace fern {

// The mailbox that the web service fills.
class MailSystemControl : public Object {
 public:
  // Whether the mailbox's last answer said that there is mail to read.
  bool IsShowMailPoint() const;
};

}  // namespace fern
