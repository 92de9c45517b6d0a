/*
 * Listens for the end of a running tween on behalf of its host: the constructor hooks the
 * completion, and TweenDone passes it on. The done action is only stored here, not run.
 */
#include "ui/motion/tween_wrapper.h"

namespace fern {

TweenWrapper::TweenWrapper(ITweenHost& owner, std::string_view name, const platform::Tween& running, int priority,
                           int ways, const Action<>& onActionDone)
    : Name(name), Priority(priority), Ways(ways), TweenDoneAction(onActionDone), host(&owner), tween(running) {
  tween.OnComplete({this, &TweenWrapper::TweenDone});
}

void TweenWrapper::TweenDone() {
  // Cleared first, so that the host already finds Tween() empty inside OnTweenDone.
  tween = {};
  if (host) host->OnTweenDone(*this);
}

Ptr<TweenWrapper> TweenWrapperFactory::CreateAction(ITweenHost& host, std::string_view name,
                                                    const platform::Tween& tween, int priority, int ways,
                                                    const Action<>& onActionDone) {
  return Make<TweenWrapper>(host, name, tween, priority, ways, onActionDone);
}

}  // namespace fern
