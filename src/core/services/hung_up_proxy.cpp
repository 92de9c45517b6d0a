/*
 * Forwards each call to the wrapped IHungUp, and releases it when the account changes.
 */
#include "core/services/hung_up_proxy.h"

namespace fern {

HungUpProxy::HungUpProxy(const Ptr<IHungUp>& feature) : iHungUp(feature) {}

void HungUpProxy::AddSprite(int spriteId) { iHungUp->AddSprite(spriteId); }

void HungUpProxy::RemoveSprite(int spriteId) { iHungUp->RemoveSprite(spriteId); }

bool HungUpProxy::IsHungUp(int spriteId) { return iHungUp->IsHungUp(spriteId); }

void HungUpProxy::Release() {
  // ChangeUser also comes through here, possibly with no feature behind the proxy.
  if (iHungUp) iHungUp->Release();
}

void HungUpProxy::ChangeUser() { Release(); }

}  // namespace fern
