/*
 * Lets a scene object be named, switched and given components before its node exists. Until then
 * changes are recorded; OnLoadFinish applies them to the node and passes on to the template
 * children. Dispose either leaves the object whole in its pool or takes down its proxies.
 */
#include "assets/proxies/async_scene_object.h"

#include <utility>

#include "assets/proxies/ago_manager.h"
#include "assets/resource_facade.h"
#include "base/format.h"
#include "platform/app/log.h"

namespace fern {

AsyncSceneObject::AsyncSceneObject(Node& existing, const Ref<AsyncTransform>& parent)
    : createType(AgoCreateType::Hierarchy),
      node(&existing),
      recordedName(existing.Name()),
      active(existing.ActiveSelf()) {
  transformProxy->Attach(parent);
}

AsyncSceneObject::AsyncSceneObject(std::string_view templateName, const Ref<AsyncTransform>& parent,
                                   const Callback& onDone)
    : createType(AgoCreateType::Asset), prefabName(templateName), recordedName(templateName), callback(onDone) {
  operation = ResourceFacade::GetInstance().Instantiate(prefabName, {this, &AsyncSceneObject::OnLoadFinish});
  transformProxy->prsMode = AsyncPrsMode::Setting;
  transformProxy->Attach(parent);
}

// Starts no load of its own; the parent's BindTemplateChildren supplies the node. originName stays
// as given, so renaming the proxy early does not spoil that search.
AsyncSceneObject::AsyncSceneObject(AsyncTransform& parent, std::string_view childName)
    : createType(AgoCreateType::AssetChild), recordedName(childName), originName(childName) {
  transformProxy->Attach(&parent);
}

void AsyncSceneObject::SetName(std::string_view value) {
  recordedName = value;
  if (node) node->SetName(value);
}

bool AsyncSceneObject::activeInHierarchy() const {
  // Without a node the answer comes from the proxies: an active object under an inactive parent
  // gives false.
  if (node) return node->ActiveInHierarchy();
  const Ref<AsyncTransform>& parent = transformProxy->parent();
  return active && (!parent || parent->Owner()->activeInHierarchy());
}

void AsyncSceneObject::SetActive(bool value) {
  active = value;
  if (node) node->SetActive(value);
}

AsyncSceneObject& AsyncSceneObject::ProxyOf(Node& existing) {
  return *AgoManager::GetInstance().GetOrCreate(&existing);
}

void AsyncSceneObject::WhenDone(const Action<>& call) {
  if (isDone()) {
    call();
  } else {
    callMgr.AddCall(call);
  }
}

void AsyncSceneObject::OnLoadFinish(const Ref<Node>& loaded) {
  if (disposed) return;
  node = loaded;
  node->SetName(recordedName);
  compMgr.ProcessComponent();
  // Children are bound before the recorded calls, because those may look up proxies by node and
  // would otherwise create a second one for a child.
  BindTemplateChildren();
  callMgr.Setup();
  // Tested again, as a recorded call may have disposed of this object and emptied node.
  if (node) node->SetActive(active);
  std::exchange(callback, nullptr)(*this);
}

void AsyncSceneObject::BindTemplateChildren() {
  // A copy, since binding a child runs its recorded calls, which may change the list.
  for (const Ptr<AsyncTransform>& childTransform : std::vector(transformProxy->GetChildren())) {
    const Ref<AsyncSceneObject> child = childTransform->Owner();
    if (!child || child->createType != AgoCreateType::AssetChild || child->isDone()) continue;
    if (const Ref<Node> found = node->Find(child->originName)) {
      // Recurses, so a placeholder below this child is bound in turn.
      child->OnLoadFinish(found);
    } else {
      platform::Log::Error(Format("{0} has no child {1}", node->Path(), child->originName));
    }
  }
}

void AsyncSceneObject::Dispose() {
  if (disposed) return;
  // A pooled object keeps its node and proxies and is not marked disposed, so it can be handed out
  // again.
  if (createType == AgoCreateType::Asset && AgoManager::GetInstance().pool.Recycle(*this)) return;
  if (createType == AgoCreateType::AssetChild && !isDone()) {
    platform::Log::Error(Format("不能删除未完成ago的孩子{0}", name()));
    return;
  }
  // Held here because DisposeProxies empties node.
  const Ref<Node> real = node;
  DisposeProxies();
  if (createType == AgoCreateType::Hierarchy) ResourceFacade::GetInstance().Release(real);
  if (operation) std::exchange(operation, nullptr)->Dispose();
}

void AsyncSceneObject::OnParentDispose() {
  // Copies of templates go on to Dispose, and so may reach their pool; other kinds just drop their
  // proxies.
  if (createType != AgoCreateType::Asset) return DisposeProxies();
  // Out from under the parent first, in case the pool keeps it. Its node may have gone with the scene.
  if (node || transformProxy->dummy) {
    transformProxy->SetParent(nullptr);
  } else {
    transformProxy->Join(nullptr);
  }
  Dispose();
}

void AsyncSceneObject::DisposeProxies() {
  // Set first, so that a Dispose or a load that comes in from here on returns at once.
  disposed = true;
  AgoManager::GetInstance().Remove(*this);
  callMgr.Dispose();
  compMgr.DisposeComponent();
  userData.reset();
  node = nullptr;
  callback = nullptr;
}

}  // namespace fern
