#pragma once

#include <any>
#include <string>
#include <string_view>
#include <vector>

#include "assets/proxies/async_componet_manager.h"
#include "assets/proxies/async_transform.h"
#include "platform/scene/node.h"

namespace fern {

class InstantiateOperation;

// What a proxy stands for: a node that exists, a copy of a template, or a named child inside such a copy.
enum class AgoCreateType { Hierarchy, Asset, AssetChild };

// A scene object that can be worked with before its template has loaded. AgoManager makes and keeps them.
class AsyncSceneObject : public Object {
 public:
  using Node = platform::Node;
  using Callback = Action<AsyncSceneObject&>;

  // One constructor for each AgoCreateType, in order.
  AsyncSceneObject(Node& existing, const Ref<AsyncTransform>& parent);
  AsyncSceneObject(std::string_view templateName, const Ref<AsyncTransform>& parent, const Callback& onDone);
  AsyncSceneObject(AsyncTransform& parent, std::string_view childName);

  // The real node, once there is one.
  bool isDone() const { return static_cast<bool>(node); }
  const Ref<Node>& sceneObject() const { return node; }
  const Ptr<AsyncTransform>& transform() const { return transformProxy; }

  const std::string& name() const { return node ? node->Name() : recordedName; }
  void SetName(std::string_view value);
  bool activeSelf() const { return node ? node->ActiveSelf() : active; }
  bool activeInHierarchy() const;
  void SetActive(bool value);

  // Component proxies, such as AsyncAnimator.
  template <class Proxy>
  Ptr<Proxy> GetComponent(bool addIfNotExist = false) {
    const Ptr<Proxy> proxy = compMgr.GetComponent<Proxy>();
    if (addIfNotExist) compMgr.AddComponent(proxy);
    return proxy;
  }
  template <class Proxy>
  Ptr<Proxy> AddComponent() {
    return GetComponent<Proxy>(true);
  }
  // Once done, hands over the proxy of the first such component at or below the object, active or not, if there is one.
  template <class Proxy>
  void GetComponentInChildren(const Action<Ptr<Proxy>>& found) {
    WhenDone({this, [this, found] {
                const auto component = node->GetComponentInChildren<typename Proxy::Kind>(true);
                found(component ? ProxyOf(component->GetNode()).template GetComponent<Proxy>() : nullptr);
              }});
  }
  // The same for all the active ones.
  template <class Proxy>
  void GetComponentsInChildren(const Action<std::vector<Ptr<Proxy>>>& found) {
    WhenDone({this, [this, found] {
                std::vector<Ptr<Proxy>> proxies;
                for (const auto& component : node->GetComponentsInChildren<typename Proxy::Kind>()) {
                  proxies.push_back(ProxyOf(component->GetNode()).template GetComponent<Proxy>());
                }
                found(proxies);
              }});
  }

  // Destroys the object and its children, unless its template's pool has room for it.
  void Dispose();
  bool IsDisposed() const { return disposed; }

  const AgoCreateType createType;
  const std::string prefabName;  // for a copy of a template
  std::any userData;

 private:
  friend class AsyncTransform;

  static AsyncSceneObject& ProxyOf(Node& existing);

  void WhenDone(const Action<>& call);
  void OnLoadFinish(const Ref<Node>& loaded);
  void BindTemplateChildren();
  void OnParentDispose();
  void DisposeProxies();

  Ref<Node> node;
  std::string recordedName;
  std::string originName;  // a template child's name in its template
  bool active = true;
  bool disposed = false;
  AsyncComponetManager compMgr{*this};
  Ptr<AsyncTransform> transformProxy = compMgr.GetComponent<AsyncTransform>();
  AsyncCallManager callMgr;
  Ptr<InstantiateOperation> operation;
  Callback callback;
};

}  // namespace fern
