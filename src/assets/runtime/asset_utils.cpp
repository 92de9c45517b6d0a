/*
 * Builds asset names and addresses, walks dependency links, and steps lists of routines.
 * ReleaseGraph is that walk with a decrement as its action, so a shared dependency loses one
 * reference for each link followed to it.
 */
#include "assets/runtime/asset_utils.h"

#include <set>
#include <utility>
#include <vector>

#include "assets/runtime/asset_operation.h"
#include "platform/app/log.h"
#include "platform/net/http_request.h"

namespace fern::AssetUtils {

std::string_view BareName(std::string_view path) {
  // Without a separator, npos + 1 wraps to 0 and the whole path is kept. Only the last extension
  // is cut: "ui/a.b.png" gives "a.b".
  const std::string_view file = path.substr(path.find_last_of("/\\") + 1);
  return file.substr(0, file.rfind('.'));
}

std::string JoinUrl(std::string_view folderUrl, std::string_view fileName) {
  const bool separated = folderUrl.empty() || folderUrl.ends_with('/');
  return std::string(folderUrl) + (separated ? "" : "/") + platform::UrlEncode(fileName);
}

void ExecudeScrupleCycle(AssetOperation& root, const Action<AssetOperation&>& action) {
  std::vector<AssetOperation*> queue = {&root};
  // Links are remembered, not handles: if A needs B and C, and both need D, then D gets the action
  // twice, but whatever D needs gets it once.
  std::set<std::pair<AssetOperation*, AssetOperation*>> followed;
  // Indexing is needed because push_back may move the queue's storage during the walk.
  for (size_t next = 0; next < queue.size(); ++next) {
    AssetOperation* operation = queue[next];
    action(*operation);
    for (const Ptr<AssetOperation>& dependency : operation->dependences) {
      if (followed.emplace(operation, dependency.Get()).second) queue.push_back(dependency.Get());
    }
  }
}

void ReleaseGraph(AssetOperation& root) {
  ExecudeScrupleCycle(root, [](AssetOperation& operation) { operation.DecreaseRefCount(); });
}

void UpdateCoroutine(std::list<Routine>& routines) {
  for (auto routine = routines.begin(); routine != routines.end();) {
    platform::Guarded("asset callback", [&] { routine->Step(); });
    routine = routine->Finished() ? routines.erase(routine) : std::next(routine);
  }
}

}  // namespace fern::AssetUtils
