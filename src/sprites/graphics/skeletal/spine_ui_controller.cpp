/*
 * Builds a node with a canvas graphic and, once the data is found, hands its skeleton to the base
 * controller. It subscribes to no clip events.
 */
#include "sprites/graphics/skeletal/spine_ui_controller.h"

#include "assets/resource_manager.h"
#include "core/logger.h"
#include "platform/scene/node.h"
#include "platform/skeleton/skeleton_data.h"
#include "platform/widgets/skeleton_graphic.h"

namespace fern {

void SpineUIController::LoadResources(std::string_view name, const Ref<platform::Node>& parent) {
  resName = name;
  // Cleared first, so that after a failed reload the calls do not go on driving the previous
  // skeleton.
  skeleton = nullptr;
  go = platform::Node::Create(name, parent);
  const Ref<platform::SkeletonGraphic> graphic = go->AddComponent<platform::SkeletonGraphic>();
  const Ptr<platform::SkeletonData> data = ResourceManager::GetInstance().LoadAssets<platform::SkeletonData>(name);
  if (!data) {
    Logger::LogError("resName not find resources: " + resName);
    return;
  }
  // A new figure starts in its setup pose.
  graphic->GetSkeleton().SetData(data);
  skeleton = &graphic->GetSkeleton();
}

}  // namespace fern
