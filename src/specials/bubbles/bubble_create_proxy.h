#pragma once

#include "base/object.h"
#include "core/bus/subscriptions.h"
#include "core/change_user.h"

namespace fern {

// Keeps the number of bubbles on the open map under a limit: GameServer's bubbleCreateProxy. The others wait in the
// map's save, and one is called for whenever a bubble goes.
class BubbleCreateProxy : public Object, public IServiceHandler {
 public:
  BubbleCreateProxy();

  // Whether there is room for one more bubble.
  bool EnableCreate() const { return currentCount < maxCount; }
  // The most bubbles that the map shows at once.
  int MaxCount() const { return maxCount; }

  void Release();
  void ChangeUser() override { Release(); }

 private:
  void BubbleChange(bool made);

  int currentCount = 0;
  int maxCount;
  Subscriptions subscriptions;
};

}  // namespace fern
