#pragma once

#include <string_view>

#include "base/object.h"

namespace fern {

class NVSNode;

// The local mailbox, which holds goods owed to the player until they can be put on a map.
class MailPostController : public Object {
 public:
  void Init(const Ptr<NVSNode>& parent, std::string_view key, bool isRoot);
  void LoadArchive();

  void TryWipeOffRepeatMails(int key);
};

}  // namespace fern
