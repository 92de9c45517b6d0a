/*
 * Owns the scene's hidden top node and drives components through the steps of a frame. Enlist puts
 * a component on the list of each step it wants, RunStep calls those on one list, and any waiting
 * Start runs before that. Destruction asked for through Doom waits until DestroyDoomed. The lists
 * hold references that are tested before use, because a callback may destroy what they point to.
 */
#include "platform/scene/scene.h"

#include <algorithm>
#include <array>

#include "base/errors.h"
#include "base/format.h"
#include "platform/app/log.h"
#include "platform/assets/asset_store.h"
#include "platform/scene/node.h"

namespace fern::platform {
namespace {

struct SceneState {
  Ptr<Node> top;
  // Indexed by Scene::Step, so the size must match kStepCount.
  std::array<std::vector<Ref<Component>>, 4> steps;
  std::vector<Ref<Component>> doomedComponents;
  std::vector<Ref<Node>> doomedNodes;
  float unspentSeconds = 0;
};

SceneState& State() {
  static auto* state = new SceneState;
  return *state;
}

// The active nodes, the shallowest first.
std::vector<Node*> ActiveNodes(Node& top) {
  std::vector<Node*> nodes = {&top};
  // The list grows while it is read, which makes the walk breadth first. An inactive child is left
  // out with everything below it.
  for (size_t next = 0; next < nodes.size(); ++next) {
    for (const Ptr<Node>& child : nodes[next]->Children()) {
      if (child->ActiveSelf()) nodes.push_back(child.Get());
    }
  }
  nodes.erase(nodes.begin());
  return nodes;
}

}  // namespace

Node& Scene::Top() {
  Ptr<Node>& top = State().top;
  if (!top) {
    top = Node::CreateDetached("");
    top->isTop = true;
    top->activeInHierarchy = true;
  }
  return *top;
}

const std::vector<Ptr<Node>>& Scene::Roots() { return Top().Children(); }

Ref<Node> Scene::Find(std::string_view path) {
  if (path.starts_with('/')) path.remove_prefix(1);
  const size_t slash = path.find('/');
  for (Node* node : ActiveNodes(Top())) {
    if (node->Name() != path.substr(0, slash)) continue;
    const Ref<Node> found = slash == path.npos ? Ref<Node>(node) : node->Find(path.substr(slash + 1));
    // For "Menu/Title", a Menu without an active Title does not end the search; the next active
    // node named Menu is tried.
    if (found && found->ActiveInHierarchy()) return found;
  }
  return nullptr;
}

Ref<Node> Scene::Instantiate(std::string_view templateName, const Ref<Node>& parent) {
  const Ptr<Node> original = AssetStore::Load<Node>(templateName);
  if (!original) throw KeyError(Format("there is no template \"{0}\"", templateName));
  return original->Clone(parent);
}

void Scene::Clear() {
  // Walks a copy, because destroying nodes may change the list of roots.
  const std::vector<Ptr<Node>> roots = Roots();
  for (auto root = roots.rbegin(); root != roots.rend(); ++root) (*root)->DestroyImmediate();
}

void Scene::FixedUpdate(float delta) {
  float& unspent = State().unspentSeconds;
  // Time left over carries into the next call: from zero, a delta of 0.05 runs two steps and keeps
  // about 0.01.
  for (unspent += delta; unspent >= kFixedStep; unspent -= kFixedStep) RunStep(kFixed, &Component::FixedUpdate);
}

void Scene::Update() { RunStep(kUpdate, &Component::Update); }
void Scene::LateUpdate() { RunStep(kLate, &Component::LateUpdate); }

bool Scene::WantsStep(const Component& component, Step step) {
  if (!component.running) return false;
  if (step == kStart) return !component.started;
  return component.started && component.ticking && !(component.idleSteps & Bit(step));
}

void Scene::Enlist(Component& component) {
  for (Step step : {kStart, kFixed, kUpdate, kLate}) {
    // The bit records that the component is already on that list, which keeps it from being listed
    // twice. One that has not started qualifies only for kStart.
    if ((component.listedSteps & Bit(step)) || !WantsStep(component, step)) continue;
    component.listedSteps |= Bit(step);
    State().steps[step].emplace_back(&component);
  }
}

void Scene::RunStarts() {
  std::vector<Ref<Component>>& waiting = State().steps[kStart];
  while (!waiting.empty()) {
    // Takes the whole batch, so components enlisted by a Start form a new batch, and the outer
    // loop goes on until none wait.
    for (const Ref<Component>& component : std::exchange(waiting, {})) {
      Component* starting = component.Get();
      if (!starting) continue;
      // Cleared before the test, so a component that stopped running while it waited can be
      // enlisted again later.
      starting->listedSteps &= ~Bit(kStart);
      if (!WantsStep(*starting, kStart)) continue;
      // Set before the call, so an Enlist during Start does not queue the component for a second
      // one.
      starting->started = true;
      starting->Call(&Component::Start);
      Enlist(*starting);
    }
  }
}

void Scene::RunStep(Step step, void (Component::*method)()) {
  RunStarts();
  std::vector<Ref<Component>>& list = State().steps[step];
  // The count is fixed first, so a component enlisted by a callback waits for the next run. Access
  // is by index because the list may reallocate meanwhile.
  for (size_t i = 0, count = list.size(); i < count; ++i) {
    Component* component = list[i].Get();
    if (component && WantsStep(*component, step)) component->Call(method);
  }
  std::erase_if(list, [step](const Ref<Component>& component) {
    if (!component) return true;
    if (WantsStep(*component, step)) return false;
    // Must go together with the removal; with the bit left set, Enlist would pass over this
    // component from then on.
    component->listedSteps &= ~Bit(step);
    return true;
  });
}

void Scene::Doom(Node& node) { State().doomedNodes.emplace_back(&node); }
void Scene::Doom(Component& component) { State().doomedComponents.emplace_back(&component); }

void Scene::DestroyDoomed() {
  SceneState& state = State();
  // Destroying one object may doom others, so this repeats until both lists are empty.
  while (!state.doomedComponents.empty() || !state.doomedNodes.empty()) {
    for (const Ref<Component>& component : std::exchange(state.doomedComponents, {})) {
      if (component) component->DestroyImmediate();
    }
    for (const Ref<Node>& node : std::exchange(state.doomedNodes, {})) {
      if (node) node->DestroyImmediate();
    }
  }
}

std::vector<Ref<Component>> Scene::Running() {
  std::vector<Component*> found = Top().Search(&Node::Is<Component>, Node::Reach::Children, false);
  std::erase_if(found, [](const Component* component) { return !component->running; });
  // Callbacks follow the order of enableSerial, not that of the tree.
  std::ranges::sort(found, {}, &Component::enableSerial);
  return {found.begin(), found.end()};
}

void Scene::SendFocus(bool focused) {
  // Running is asked once, so a component disabled by an earlier callback is still told; only a
  // destroyed one is skipped.
  for (const Ref<Component>& component : Running()) {
    if (component) Guarded("focus", [&] { component->OnApplicationFocus(focused); });
  }
}

void Scene::SendPause(bool paused) {
  for (const Ref<Component>& component : Running()) {
    if (component) Guarded("pause", [&] { component->OnApplicationPause(paused); });
  }
}

void Scene::SendQuit() {
  for (const Ref<Component>& component : Running()) {
    if (component) component->Call(&Component::OnApplicationQuit);
  }
}

}  // namespace fern::platform
