/*
 * Keeps a running count from the bubble messages and calls for a waiting bubble when one goes.
 */
#include "specials/bubbles/bubble_create_proxy.h"

#include "config/base_config.h"
#include "specials/bubbles/messages.h"

namespace fern {
namespace {

constexpr int kLimitRow = 515;

}  // namespace

BubbleCreateProxy::BubbleCreateProxy() : maxCount(BaseSetting(kLimitRow)) {
  subscriptions.Add(MSG_BUBBLE_CREATE, {this, &BubbleCreateProxy::BubbleChange});
}

void BubbleCreateProxy::Release() { subscriptions.Clear(); }

void BubbleCreateProxy::BubbleChange(bool made) {
  currentCount += made ? 1 : -1;
  // With a limit of 10, falling from 11 to 10 calls for none, from 10 to 9 for one.
  if (!made && EnableCreate()) Notify(MSG_BUBBLE_CREATE_FROM_ARCHIVE);
}

}  // namespace fern
