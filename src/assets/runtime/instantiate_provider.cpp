/*
 * Ties each requested copy to a reference on its template. Request takes the reference, Clone
 * makes the node and files it under its instance id, and Forget gives the reference back when the
 * copy is released, found destroyed, or could not be made. Update steps the waiting requests and
 * now and then sweeps out copies that went without a release.
 */
#include "assets/runtime/instantiate_provider.h"

#include "assets/runtime/asset_logger.h"
#include "assets/runtime/asset_utils.h"
#include "assets/runtime/provider_factory.h"
#include "platform/scene/node.h"

namespace fern {

using platform::Node;

Ptr<InstantiateOperation> InstantiateProvider::Instantiate(std::string_view path, const Ref<Node>& parent) {
  const Ptr<InstantiateOperation> operation = Request(path, true);
  // Request asked for a synchronous load, so the template can be cloned at once.
  Clone(operation, parent);
  return operation;
}

Ptr<InstantiateOperation> InstantiateProvider::InstantiateAsync(std::string_view path,
                                                                const InstantiateCallback& callback) {
  const Ptr<InstantiateOperation> operation = Request(path, false);
  iters.push_back(CloneWhenLoaded(operation, callback));
  return operation;
}

Ptr<InstantiateOperation> InstantiateProvider::Request(std::string_view path, bool sync) {
  const Ptr<InstantiateOperation> operation = Make<InstantiateOperation>();
  operation->path = path;
  instAsetMap.emplace(operation, factory.GetProvider().Provide(path, sync, typeid(Node)));
  return operation;
}

Routine InstantiateProvider::CloneWhenLoaded(Ptr<InstantiateOperation> operation, InstantiateCallback callback) {
  while (!operation->isDestroyed && !instAsetMap.at(operation)->isDone) co_await NextFrame();
  // Being destroyed is tested before the map is read, here and in the wait above, because Forget
  // removes the entry and at() would then throw.
  if (operation->isDestroyed) co_return;
  Clone(operation, nullptr);
  // Clone leaves gameObject empty when the template is missing, and the callback is then skipped.
  if (operation->gameObject) callback(operation->gameObject);
}

void InstantiateProvider::Clone(const Ptr<InstantiateOperation>& operation, const Ref<Node>& parent) {
  const Ptr<Node> original = instAsetMap.at(operation)->asset.As<Node>();
  if (!original) {
    AssetLogger::LogErrorFormat("Can not find asset {0}", operation->path);
    Forget(operation);
    return;
  }
  operation->gameObject = original->Clone(parent);
  operation->isDone = true;
  // The node is filed by id so that releasing it, or a node above it, can find the request.
  objInstOperMap.emplace(operation->gameObject->InstanceId(), operation);
}

void InstantiateProvider::Forget(const Ptr<InstantiateOperation>& operation) {
  operation->isDestroyed = true;
  operation->isDone = true;
  operation->gameObject = nullptr;
  // Extracting the entry makes a repeated call harmless: the second finds no entry and gives back
  // no reference.
  if (const auto request = instAsetMap.extract(operation)) AssetUtils::ReleaseGraph(*request.mapped());
}

void InstantiateProvider::Release(const Ptr<InstantiateOperation>& operation) {
  if (operation->isDestroyed) return;
  if (!instAsetMap.contains(operation)) {
    platform::Log::Error("Release Unkonwn Object at path : " + operation->path);
  } else if (operation->gameObject) {
    Release(*operation->gameObject);
  } else {
    // Either the copy is not made yet, and CloneWhenLoaded will stop at its next step, or its node
    // has already been destroyed.
    Forget(operation);
  }
}

void InstantiateProvider::Release(Node& instance) {
  // The copies are looked up first, while the children can still be walked.
  ReleaseCopies(instance);
  instance.Destroy();
}

void InstantiateProvider::ReleaseCopies(const Node& node) {
  for (const Ptr<Node>& child : node.Children()) ReleaseCopies(*child);
  const auto copy = objInstOperMap.extract(node.InstanceId());
  if (!copy) return;
  copy.mapped()->gameObject->Destroy();
  Forget(copy.mapped());
}

void InstantiateProvider::Update() {
  AssetUtils::UpdateCoroutine(iters);
  // The sweep runs when the map has more than doubled, which spreads its cost: after one that
  // leaves 10 copies, the next comes at 21.
  if (objInstOperMap.size() > 2 * copiesAtLastSweep) ForgetDestroyedCopies();
}

// A copy may also go with its parent, or by Node::Destroy, which nobody tells us of.
void InstantiateProvider::ForgetDestroyedCopies() {
  for (auto copy = objInstOperMap.begin(); copy != objInstOperMap.end();) {
    if (copy->second->gameObject) {
      ++copy;
    } else {
      // If Release has already ended this request, Forget finds no template to give back, and just
      // the stale entry goes.
      Forget(copy->second);
      copy = objInstOperMap.erase(copy);
    }
  }
  copiesAtLastSweep = objInstOperMap.size();
}

}  // namespace fern
