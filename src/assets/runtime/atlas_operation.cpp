/*
 * Queues atlas requests as routines that wait for the asset manager to be initialised, start the
 * load through ResourceManager, and dispose of the handle once it is done. Nothing advances unless
 * Update is called.
 */
#include "assets/runtime/atlas_operation.h"

#include "assets/resource_manager.h"
#include "assets/runtime/asset_manager.h"
#include "assets/runtime/asset_utils.h"
#include "platform/draw/atlas.h"

namespace fern {

void AtlasOperation::RequestAtlas(std::string_view tag, const Callback& callback) {
  // The tag is copied, since the routine outlives the caller's view of it.
  iters.push_back(DoLoad(std::string(tag), callback));
}

void AtlasOperation::Update() { AssetUtils::UpdateCoroutine(iters); }

Routine AtlasOperation::DoLoad(std::string tag, Callback callback) {
  while (!AssetManager::GetInstance().IsInited()) co_await NextFrame();
  const Ptr<AssetOperation> operation = ResourceManager::GetInstance().LoadAssetsAsync<platform::Atlas>(tag, callback);
  // No handle means that there is nothing to wait for or give back.
  if (!operation) co_return;
  while (!operation->isDone) co_await NextFrame();
  operation->Dispose();
}

}  // namespace fern
