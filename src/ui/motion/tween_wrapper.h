#pragma once

#include <string_view>

#include "base/delegate.h"
#include "base/object.h"
#include "platform/motion/tween.h"

namespace fern {

class TweenWrapper;

// An owner of wrapped tweens.
class ITweenHost {
 public:
  virtual ~ITweenHost() = default;
  virtual void OnTweenDone(TweenWrapper& wrapper) = 0;
};

// Ties a running tween to its owner, with the name, rank and channels by which the owner settles conflicts.
class TweenWrapper : public Object {
 public:
  // Takes over the tween's completion callback. The name must outlive the wrapper.
  TweenWrapper(ITweenHost& owner, std::string_view name, const platform::Tween& running, int priority, int ways,
               const Action<>& onActionDone);

  // Empty once it has completed.
  const platform::Tween& Tween() const { return tween; }
  // Kills the tween without telling the owner.
  void Destroy() { tween.Kill(); }

  const std::string_view Name;
  const int Priority;
  const int Ways;
  const Action<> TweenDoneAction;  // for the owner to run

 private:
  void TweenDone();

  Ref<ITweenHost> host;
  platform::Tween tween;
};

class TweenWrapperFactory {
 public:
  static Ptr<TweenWrapper> CreateAction(ITweenHost& host, std::string_view name, const platform::Tween& tween,
                                        int priority, int ways, const Action<>& onActionDone);
};

}  // namespace fern
