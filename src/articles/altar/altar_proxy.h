#pragma once

#include "base/object.h"
#include "core/change_user.h"

namespace fern {

// The progress of the open map's altars.
class AltarProxy : public Object, public IServiceHandler {
 public:
  void Release();
  void ChangeUser() override { Release(); }
};

}  // namespace fern
