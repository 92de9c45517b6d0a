/*
 * Instantiates a template and gives each skeleton in it a controller, after which the base class
 * sends clips and settings to all of them. Showing and hiding reach all of them too, where the
 * base changes only the shown one.
 */
#include "sprites/graphics/skeletal/spine_group_strategy.h"

#include "assets/resource_manager.h"
#include "base/format.h"
#include "platform/app/log.h"
#include "platform/scene/node.h"
#include "platform/skeleton/skeleton_renderer.h"
#include "sprites/graphics/skeletal/spine_normal_controller.h"

namespace fern {

void SpineGroupStrategy::LoadResource(std::string_view resName, const Ref<platform::Node>& go,
                                      const Action<>& loadOver) {
  scRoot = ResourceManager::GetInstance().Instantiate(resName, go);
  if (scRoot) {
    for (const Ref<platform::SkeletonRenderer>& drawn :
         scRoot->GetComponentsInChildren<platform::SkeletonRenderer>(true)) {
      const auto controller = Make<SpineNormalController>();
      controller->LoadResources(&drawn->GetNode());
      faces.push_back(controller);
      // Each skeleton relays its own events, so listeners can hear of the same clip once for each
      // visible skeleton.
      Relay(*controller);
    }
  }
  if (faces.empty()) {
    platform::Log::Error(Format("The template {0} has no skeleton to draw", resName));
  } else {
    shown = faces.front();
  }
  // Runs even when the template is missing or has no skeleton, so callers must allow for an empty
  // controller.
  if (loadOver) loadOver();
}

void SpineGroupStrategy::Destory() {
  SpineStrategy::Destory();
  // The base destroys only the nodes that carry skeletons; the template's root and whatever else
  // hangs under it go here.
  if (scRoot) scRoot->Destroy();
  scRoot = nullptr;
}

void SpineGroupStrategy::Display() {
  for (const Ptr<SpineController>& face : faces) face->Display();
}

void SpineGroupStrategy::Hide() {
  for (const Ptr<SpineController>& face : faces) face->Hide();
}

int SpineGroupStrategy::GetSortingLayerOrder() const { return shown ? shown->GetSortingLayerOrder() : -1; }

}  // namespace fern
