/*
 * Keeps one cloud for each locked cell and passes previews, taps and unlocking on to it by cell.
 * Calls for a cell without a cloud are ignored, so callers need not check first.
 */
#include "map/clouds/map_lock_visual.h"

#include "base/format.h"
#include "core/effects/effect_manager.h"
#include "map/clouds/lock_cloud.h"
#include "platform/scene/node.h"

namespace fern {

MapLockVisual::MapLockVisual() : root(platform::Node::Create("cloud_root")) {}

void MapLockVisual::AddLockCoordinate(Cell cell, Vec3 position) {
  // A cell added twice keeps its first cloud and position.
  if (cloudObjMap.Contains(cell)) return;
  const Ref<platform::Node> go = platform::Node::Create(Format("{0}", cell), root);
  const auto cloud = Make<LockCloud>(go);
  // The position must be set before Enable, whose resting pose moves the node to it.
  cloud->Initialize(go, position);
  cloudObjMap.Add(cell, cloud);
  cloud->Enable(false);
}

void MapLockVisual::Unlock(Cell cell, std::string_view effectName) {
  // This pointer keeps the cloud alive after its removal from the map, until its node is
  // destroyed.
  const Ptr<LockCloud> cloud = cloudObjMap.GetOr(cell);
  if (!cloud) return;
  EffectManager::GetInstance().AddToWorld(std::string(effectName), cloud->Go()->Position());
  cloud->Unlock();
  cloudObjMap.Remove(cell);
  cloud->Go()->Destroy();
}

void MapLockVisual::Preview(Cell cell) {
  if (const Ptr<LockCloud> cloud = cloudObjMap.GetOr(cell)) cloud->Preview();
}

void MapLockVisual::Unpreview(Cell cell) {
  if (const Ptr<LockCloud> cloud = cloudObjMap.GetOr(cell)) cloud->Unpreview();
}

void MapLockVisual::OnClick(Cell cell) {
  if (const Ptr<LockCloud> cloud = cloudObjMap.GetOr(cell)) cloud->OnDistortion();
}

// The clouds' nodes were created under root, and a second call finds it null and skips it.
void MapLockVisual::Release() {
  cloudObjMap.Clear();
  if (root) root->Destroy();
  root = nullptr;
}

const LockCloud* MapLockVisual::CloudAt(Cell cell) const {
  const Ptr<LockCloud>* cloud = cloudObjMap.Find(cell);
  return cloud ? cloud->Get() : nullptr;
}

}  // namespace fern
