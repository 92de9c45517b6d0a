/*
 * Sends a message whose callback writes to a local variable, so an answer counts only if it comes
 * before Notify returns.
 */
#include "merge/drops/drop_input_drop_data.h"

#include "merge/drops/messages.h"

namespace fern {

TryDropData TryDropData::Ask(int dropId) {
  TryDropData answer;
  Notify(MSG_DROP_TRYDROPDATA, dropId, Action<TryDropData>::Unowned([&](const TryDropData& data) { answer = data; }));
  return answer;
}

}  // namespace fern
