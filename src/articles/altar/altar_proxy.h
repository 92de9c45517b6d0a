#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "base/delegate.h"
#include "base/object.h"
#include "core/bus/subscriptions.h"
#include "core/change_user.h"
#include "hud/core/progress_args.h"

namespace fern {

enum class FunctionResultType;

// The last report of the job that runs on one altar.
class AltarItem {
 public:
  // A report of anything but Doing only marks the job as over; the last countdown, price and callback stay.
  void SetData(int64_t activeFunctionType, const ProgressArgs& progressArgs, FunctionResultType result,
               const Action<std::string>& completeRightNow);

  int64_t State() const { return _state; }
  const ProgressArgs& Progress() const { return _progressArgs; }
  // Finishes the running job at once; for after the player has paid.
  const Action<std::string>& CompleteRightNow() const { return _completeRightNow; }

 private:
  int64_t _state = 0;  // the running job's function bit; 0 for none
  ProgressArgs _progressArgs;
  FunctionResultType _result{};
  Action<std::string> _completeRightNow;
};

// The open map's altars: for each, the job that runs on it and how far it has come, as its functions last reported,
// so that the hero panel can show a countdown and a price at any time. Nothing of it is saved; the next report after a
// load brings it back.
class AltarProxy : public Object, public IServiceHandler {
 public:
  AltarProxy();

  // Never null: an altar that has not reported gets an empty item.
  AltarItem& GetItem(int spriteId);
  void RemoveItem(int spriteId) { _altarDic.erase(spriteId); }
  void Release() { subscriptions.Clear(); }
  void ChangeUser() override {}

 private:
  void OnSpriteTaskProgress(int activeSpriteID, int64_t activeFunctionType, int passiveSpriteID,
                            int64_t passiveFunctionType, const ProgressArgs& progressArgs, FunctionResultType result,
                            const Action<std::string>& completeRightNow);
  void AltarState(int spriteId, Action<int64_t> stateEvent);

  std::unordered_map<int, AltarItem> _altarDic;
  Subscriptions subscriptions;
};

}  // namespace fern
