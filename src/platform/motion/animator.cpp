/*
 * Each frame, starts the first triggered clip that the node's ClipPlayer has; the other triggers
 * stay set for later frames.
 */
#include "platform/motion/animator.h"

#include "platform/motion/clip_player.h"
#include "platform/scene/node.h"

namespace fern::platform {

void Animator::Update() {
  const Ref<ClipPlayer> player = GetNode().GetComponent<ClipPlayer>();
  if (!player) return;
  for (const std::string& name : triggers.Items()) {
    if (!player->HasClip(name)) continue;
    ResetTrigger(name);
    player->Play(name);
    return;
  }
}

}  // namespace fern::platform
