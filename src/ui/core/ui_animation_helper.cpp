/*
 * Posing a clip stops the player before sampling time 0, so that a clip still running cannot move
 * on from that pose.
 */
#include "ui/core/ui_animation_helper.h"

#include "platform/motion/clip_player.h"

namespace fern {

void UIAnimationHelper::InitAni(platform::ClipPlayer* ani, std::string_view stateName) {
  if (!ani) return;
  ani->Stop();
  ani->Sample(stateName, 0);
}

void UIAnimationHelper::PlayAni(platform::ClipPlayer* ani, std::string_view stateName) {
  if (!ani) return;
  ani->Play(stateName);
}

}  // namespace fern
