#pragma once

#include "base/object.h"
#include "core/change_user.h"

namespace fern {

// Which sprites of the open map belong together across a restart, by their lasting ids.
class StorageRelationProxy : public Object, public IServiceHandler {
 public:
  // Forgets every link of that kind that the sprite has.
  void RemoveAllRelationByStorageId(int storageId, int relationType);
  void ChangeUser() override {}
};

}  // namespace fern
