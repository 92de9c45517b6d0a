#pragma once

#include "base/object.h"

namespace fern {

class GroupLogic;
class LevelConfig;

// Shows what lies under the plots that are about to open.
class PreviewLogic : public Object {
 public:
  PreviewLogic(const Ptr<LevelConfig>& level, const Ptr<GroupLogic>& groups);

  void OnLoadLevel();
  void CheckPreview();
  void Unlock(int groupId);
  void Release();
};

}  // namespace fern
