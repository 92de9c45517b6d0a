/*
 * Makes timelines usable in an application: registers the player as a component, parses
 * ".timeline" assets on loading, and advances the playing timelines in the motion phase by the
 * clock's delta time.
 */
#include "platform/timeline/install_timeline.h"

#include "platform/app/application.h"
#include "platform/app/clock.h"
#include "platform/assets/asset_store.h"
#include "platform/scene/component_registry.h"
#include "platform/timeline/timeline.h"
#include "platform/timeline/timeline_player.h"

namespace fern::platform {

void InstallTimeline() {
  ComponentRegistry::Register<TimelinePlayer>();
  AssetStore::RegisterLoader<Timeline>(
      ".timeline", [](const AssetFile& file) -> Ptr<Object> { return Timeline::Parse(file.bytes); });
  Application::AddStep(FramePhase::Motion, [] { TimelinePlayer::AdvanceAll(Clock::DeltaTime()); });
}

}  // namespace fern::platform
