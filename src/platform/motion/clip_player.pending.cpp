/*
 * Defines four ClipPlayer methods with fixed results: HasClip and Play give false, the others do
 * nothing.
 */
#include "platform/motion/clip_player.h"

namespace fern {

bool platform::ClipPlayer::HasClip(std::string_view) const { return false; }

bool platform::ClipPlayer::Play(std::string_view) { return false; }

void platform::ClipPlayer::Describe(Fields&) {}

void platform::ClipPlayer::OnEnable() {}

}  // namespace fern
