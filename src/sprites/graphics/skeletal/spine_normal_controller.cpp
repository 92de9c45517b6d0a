/*
 * Fills the base controller's handles from a skeleton in the world, on a node that it builds or
 * one that it is given. Both ways end in Adopt, which keeps the renderer and skeleton and
 * subscribes to three clip events. Report passes these on while the renderer is enabled and
 * visible.
 */
#include "sprites/graphics/skeletal/spine_normal_controller.h"

#include "assets/resource_manager.h"
#include "core/logger.h"
#include "platform/input/collider.h"
#include "platform/scene/node.h"
#include "platform/skeleton/skeleton_data.h"
#include "platform/skeleton/skeleton_renderer.h"

namespace fern {

void SpineNormalController::LoadResources(std::string_view name, const Ref<platform::Node>& parent) {
  resName = name;
  go = platform::Node::Create(name);
  const Ref<platform::SkeletonRenderer> drawn = go->AddComponent<platform::SkeletonRenderer>();
  const Ptr<platform::SkeletonData> data = ResourceManager::GetInstance().LoadAssets<platform::SkeletonData>(name);
  if (!data) {
    // The node stays, empty, where it was made.
    Logger::LogError("resName not find resources: " + resName);
    // Adopt has not run, so after a failed first load the look and sorting calls do nothing, while
    // clip calls log a complaint because the node exists.
    return;
  }
  drawn->SetData(data);
  SetParenter(parent);
  Adopt(*drawn);
}

void SpineNormalController::LoadResources(const Ref<platform::Node>& node) {
  if (!node) return;
  go = node;
  controllerMode = ControllerMode_PreLoad;
  if (const Ref<platform::SkeletonRenderer> drawn = node->GetComponent<platform::SkeletonRenderer>()) Adopt(*drawn);
}

void SpineNormalController::Adopt(platform::SkeletonRenderer& drawn) {
  renderer = &drawn;
  skeleton = &drawn.GetSkeleton();
  skeleton->onEnd.Add({this, [this](const std::string& name) { Report(AnimationStage::End, name); }});
  skeleton->onStart.Add({this, [this](const std::string& name) { Report(AnimationStage::Start, name); }});
  skeleton->onComplete.Add({this, [this](const std::string& name) { Report(AnimationStage::Complete, name); }});
}

// Only the face that shows speaks.
void SpineNormalController::Report(AnimationStage stage, std::string_view name) {
  if (renderer && renderer->Enabled() && renderer->visible) onAnimInfo(stage, name);
}

void SpineNormalController::LoadCollider() {
  // A node built here gets its colliders by resource name; one taken over uses the collider it
  // brought.
  if (controllerMode == ControllerMode_Primitive) {
    SpineController::LoadCollider();
    return;
  }
  // Emptied first, so that a repeated call does not list the same collider twice.
  touch.colliders.clear();
  if (!go) return;
  if (const Ref<platform::Collider> own = go->GetComponent<platform::Collider>()) touch.colliders.push_back(own);
}

}  // namespace fern
