/*
 * Turns a component's flags into life-cycle calls. SetEnabled, Finish and the node's own activity
 * changes lead to Refresh, which compares the wanted state with running and calls Awake, OnEnable
 * or OnDisable to close the gap. Finish has to come before the component leaves its node, so that
 * OnDisable and OnDestroy can still use that node.
 */
#include "platform/scene/component.h"

#include "base/lists.h"
#include "platform/app/log.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "platform/scene/tree_watch.h"

namespace fern::platform {

Node& Component::GetNode() const { return *ownerNode; }

void Component::SetEnabled(bool value) {
  if (enabled == value) return;
  enabled = value;
  if (const Node* node = ownerNode.Get()) TreeWatch::NoteSwitched(*node);
  Refresh();
}

void Component::Destroy() { Scene::Doom(*this); }

void Component::DestroyImmediate() {
  if (finished) return;
  // The node's list may hold the last Ptr, so this one keeps the object alive until Expire has
  // run.
  const Ptr<Component> keep(this);
  Finish();
  if (Node* node = ownerNode.Get()) {
    if (node->placement && node->placement == dynamic_cast<IPlacement*>(this)) node->SetPlacement(nullptr);
    RemoveFirst(node->components, keep);
    TreeWatch::NoteShape(*node);
  }
  Expire();
}

void Component::SetTicking(bool value) {
  ticking = value;
  if (ticking && running) Scene::Enlist(*this);
}

void Component::FixedUpdate() { idleSteps |= Scene::Bit(Scene::kFixed); }
void Component::Update() { idleSteps |= Scene::Bit(Scene::kUpdate); }
void Component::LateUpdate() { idleSteps |= Scene::Bit(Scene::kLate); }

void Component::Refresh() {
  const auto nodeActive = [this] { return !finished && ownerNode && ownerNode->ActiveInHierarchy(); };
  if (!awoken && nodeActive()) {
    // Set before the call, so that an Awake that switches the component or its node cannot start a
    // second Awake. Activity is asked again below because Awake may have changed it.
    awoken = true;
    Call(&Component::Awake);
  }
  const bool wanted = enabled && nodeActive();
  if (wanted == running) return;
  running = wanted;
  if (!running) return Call(&Component::OnDisable);

  static unsigned lastSerial = 0;
  enableSerial = ++lastSerial;
  Scene::Enlist(*this);
  Call(&Component::OnEnable);
}

void Component::Finish() {
  if (finished) return;
  finished = true;
  // With finished set, nodeActive is false, so a running component gets its OnDisable here, ahead
  // of OnDestroy.
  Refresh();
  if (awoken) Call(&Component::OnDestroy);
}

void Component::Call(void (Component::*step)()) {
  try {
    (this->*step)();
  } catch (const std::exception& exception) {
    Log::Exception(exception, ownerNode ? TypeName() + " on " + ownerNode->Path() : TypeName());
  }
}

}  // namespace fern::platform
