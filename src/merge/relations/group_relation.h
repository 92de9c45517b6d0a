#pragma once

#include "base/object.h"
#include "core/change_user.h"

namespace fern {

class IGroupRelation : public IServiceHandler {};

// The chains of each group, and which of them the player has completed.
class GroupRelation : public Object, public IGroupRelation {
 public:
  void CacheConfig();
  void ChangeUser() override;
};

}  // namespace fern
