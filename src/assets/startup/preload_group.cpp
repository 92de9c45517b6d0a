/*
 * Loads the prefab trees from one text asset and runs queued preload tasks in order, each
 * finishing before the next begins.
 */
#include "assets/startup/preload_group.h"

#include <utility>

#include "assets/proxies/prefab_tree_manager.h"
#include "assets/resource_facade.h"
#include "platform/assets/asset_store.h"

namespace fern {

Routine PrefabTreeTask::Execude() {
  const Ptr<AssetOperation> load = ResourceFacade::GetInstance().LoadAsset<platform::TextAsset>("prefabtree.bytes", {});
  while (!load->isDone) co_await NextFrame();
  const Ptr<platform::TextAsset> file = load->asset.As<platform::TextAsset>();
  load->Dispose();
  if (file) PrefabTreeManager::GetInstance().LoadTrees(PrefabTree::ParseAll(file->text));
}

Routine PreloadGroup::Execude() {
  // The queue is emptied before the first task runs, so a second call finds nothing to do.
  for (const Ptr<ITask>& task : std::exchange(taskQueue, {})) co_await task->Execude();
}

}  // namespace fern
