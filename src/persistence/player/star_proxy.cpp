/*
 * Keeps the live star count in the monitor and copies it to the stored data on each change, which
 * works only while RegisterEvent's listener is attached.
 */
#include "persistence/player/star_proxy.h"

namespace fern {

bool StarProxy::OperationCoin(int num, MonitorOperation operation) {
  return monitor.Operate(num, PlayerDataHelper::GetOperator(operation));
}

void StarProxy::RegisterEvent() { monitor.AddChangeListener(Action<int>(this, &StarProxy::OnStarChanged)); }

void StarProxy::UnregisterEvent() { monitor.RemoveChangeListener(Action<int>(this, &StarProxy::OnStarChanged)); }

// The stored count becomes the monitor's starting value.
void StarProxy::ParseData() { monitor.SetData(data->star); }

void StarProxy::OnStarChanged(int count) {
  onStarNotify(count);
  data->star = Star();  // a listener may have added more
}

}  // namespace fern
