#pragma once

#include <string_view>
#include <vector>

#include "assets/proxies/ago_pool.h"
#include "assets/proxies/async_scene_object.h"
#include "core/singleton.h"

namespace fern {

// Makes, finds and keeps the proxies of scene objects.
class AgoManager : public SingletonObject<AgoManager> {
 public:
  // A copy of a template, which arrives in a later frame. One from the pool comes as it was left: it keeps its parent
  // and the callback does not run.
  Ptr<AsyncSceneObject> Create(std::string_view prefabName, const Ref<AsyncTransform>& parent = nullptr,
                               const AsyncSceneObject::Callback& callback = {});
  // The proxy of an existing node; its ancestors get theirs too.
  Ptr<AsyncSceneObject> GetOrCreate(const Ref<platform::Node>& node);
  Ptr<AsyncTransform> Convert(const Ref<platform::Node>& node);
  // Empty when the parent is done and has no such child.
  Ptr<AsyncSceneObject> GetOrCreateChild(AsyncTransform& parent, std::string_view name);

  // For a proxy that is being disposed.
  void Remove(const AsyncSceneObject& object);
  void ChangeUser() override {}

  AgoPool pool;

 private:
  std::vector<Ptr<AsyncSceneObject>> agos;
};

}  // namespace fern
