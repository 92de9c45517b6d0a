#pragma once

#include <vector>

#include "base/object.h"
#include "base/routine.h"
#include "core/bus/subscriptions.h"

namespace fern {

namespace platform {
class CanvasGroup;
}

// A window that opens over another one darkens it, and the one beneath keeps its close button, which no finger can
// reach while the one on top is open. Shown, a stack of three reads as three ways out. So the close buttons of a
// window that lies under another window's dimmer fade out, and come back once nothing dims them. Only their look
// changes: what takes the taps stays as it was.
class CoveredCloses : public Object {
 public:
  void Init();
  // Looks again at once at which close buttons lie under another window.
  void Refresh();

 private:
  void Soon();
  Routine RefreshNextFrame();

  Subscriptions subscriptions;
  std::vector<Ref<platform::CanvasGroup>> faded;
  bool refreshing = false;
};

}  // namespace fern
