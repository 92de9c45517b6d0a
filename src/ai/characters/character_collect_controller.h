#pragma once

#include <vector>

#include "base/object.h"
#include "core/bus/subscriptions.h"

namespace fern {

// Puts down, beside their carriers, the loads that creatures still carried when the map was saved.
class CharacterCollectController : public Object {
 public:
  struct CollectData {
    int spriteId = 0;   // the creature
    int articleId = 0;  // what it carries
  };

  CharacterCollectController();

  void AddCollectData(int spriteId, int articleId);
  // Once a frame: drops every waiting load whose creature is still there.
  void Update();
  void Release();

 private:
  std::vector<CollectData> _dataList;
  Subscriptions subscriptions;
};

}  // namespace fern
