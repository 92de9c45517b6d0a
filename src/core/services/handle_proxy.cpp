/*
 * Forwards each call to the wrapped IHandle and treats an account change as a release. The pointer
 * is kept after Release, so later calls still reach the same object.
 */
#include "core/services/handle_proxy.h"

namespace fern {

HandleProxy::HandleProxy(const Ptr<IHandle>& feature) : iHandle(feature) {}

void HandleProxy::SpriteAddState(int spriteId, std::string_view state) { iHandle->SpriteAddState(spriteId, state); }

void HandleProxy::SpriteRemoveState(int spriteId, std::string_view state) {
  iHandle->SpriteRemoveState(spriteId, state);
}

bool HandleProxy::IsSpriteValidHandle(int spriteId, int64_t spriteKind, std::string_view handle) {
  return iHandle->IsSpriteValidHandle(spriteId, spriteKind, handle);
}

bool HandleProxy::IsSpriteInState(int spriteId, std::string_view handle) {
  return iHandle->IsSpriteInState(spriteId, handle);
}

void HandleProxy::Remove(int spriteId) { iHandle->Remove(spriteId); }

void HandleProxy::Release() {
  // An account can change while there is no feature behind the proxy, so this call alone checks
  // for one.
  if (iHandle) iHandle->Release();
}

void HandleProxy::ChangeUser() { Release(); }

}  // namespace fern
