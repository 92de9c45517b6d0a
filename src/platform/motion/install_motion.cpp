/*
 * Registers the clip component and the loader for ".clip" assets, then adds two steps to the
 * Motion phase, one for clips and one for tweens.
 */
#include "platform/motion/install_motion.h"

#include "platform/app/application.h"
#include "platform/app/clock.h"
#include "platform/assets/asset_store.h"
#include "platform/motion/clip.h"
#include "platform/motion/clip_player.h"
#include "platform/motion/tween.h"
#include "platform/scene/component_registry.h"

namespace fern::platform {

void InstallMotion() {
  ComponentRegistry::Register<ClipPlayer>();
  AssetStore::RegisterLoader<Clip>(".clip",
                                   [](const AssetFile& file) -> Ptr<Object> { return Clip::Parse(file.bytes); });
  Application::AddStep(FramePhase::Motion, [] { ClipPlayer::AdvanceAll(Clock::DeltaTime()); });
  // Tweens get both deltas because a motion can be marked unscaled; clips get DeltaTime alone.
  Application::AddStep(FramePhase::Motion, [] { UpdateTweens(Clock::DeltaTime(), Clock::UnscaledDeltaTime()); });
}

}  // namespace fern::platform
