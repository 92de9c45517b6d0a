#pragma once

#include "base/object.h"
#include "core/change_user.h"

namespace fern {

class ITableCropDropCache : public IChangeUser {};

// The extra drops of crops on each map.
class CropDropTableDataCache : public Object, public ITableCropDropCache {
 public:
  void CacheConfig();
  void ChangeUser() override;
};

}  // namespace fern
