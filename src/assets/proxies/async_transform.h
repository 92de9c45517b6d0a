#pragma once

#include <string_view>
#include <vector>

#include "assets/proxies/async_component.h"

namespace fern {

// Where a loaded object goes when it takes over: where its dummy was put, where its template has it, or to its
// parent's origin.
enum class AsyncPrsMode { Setting, Prefab, Standard };

// The place in the scene of an object that may still be loading. Until then an empty dummy node holds the place.
class AsyncTransform : public AsyncComponent {
 public:
  using AsyncComponent::AsyncComponent;

  // The node to move, turn, scale and reorder: the real one, or else the dummy. Don't keep it.
  platform::Node& innerTrans() const;

  // The tree of proxies. A new parent keeps the world position; a child inside a loading template cannot have one.
  const Ref<AsyncTransform>& parent() const { return parentProxy; }
  void SetParent(const Ref<AsyncTransform>& newParent);
  const std::vector<Ptr<AsyncTransform>>& GetChildren() const { return children; }
  Ptr<AsyncTransform> GetChild(std::string_view name) const;
  // This proxy or the nearest one below it.
  Ptr<AsyncTransform> FindDescendent(std::string_view name);

  AsyncPrsMode prsMode = AsyncPrsMode::Prefab;

 protected:
  void OnSetup() override;
  void OnDispose() override;

 private:
  friend class AsyncSceneObject;

  // Joins the parent, with a dummy unless the object is there already.
  void Attach(const Ref<AsyncTransform>& firstParent);
  void Join(const Ref<AsyncTransform>& newParent);
  Ref<platform::Node> ParentNode() const;
  // Hangs the inner node under the parent's, as the mode says.
  void PlaceUnderParent();

  Ref<platform::Node> dummy;
  Ref<AsyncTransform> parentProxy;
  std::vector<Ptr<AsyncTransform>> children;
};

}  // namespace fern
