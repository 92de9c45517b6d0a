/*
 * Tells which step types hold up the queue, and takes steps off its front.
 */
#include "sprites/animation/sprite_sequence_ani_data.h"

#include <unordered_map>

#include "base/errors.h"

namespace fern {

using AniType = SpriteSequenceAniItem::AniTypeEnum;

bool SpriteSequenceAniItem::IsBlock() const {
  static const std::unordered_map<AniType, bool> IsBlockDic{
      {AniType::Borning_MoveTo, true},
      {AniType::Borning_Shake, false},
      {AniType::Borning_ZoomIn, false},
      {AniType::Borning_ZoomInOut, false},
      {AniType::Hide, true},
      {AniType::One_Shot_World_Effect, false},
      {AniType::One_Shot_Sprite_Effect, false},
      {AniType::One_Shot_Sound, false},
      {AniType::Dying_ZoomOut, true},
      {AniType::Dying_Move, true},
  };
  // A type without an entry counts as not blocking, so an unknown step cannot stall the queue.
  const auto found = IsBlockDic.find(Type);
  return found != IsBlockDic.end() && found->second;
}

// A pointer that Peek gave to the front step dangles after this. Enqueue leaves it valid, as
// push_back on a deque does not move the elements.
SpriteSequenceAniItem SpriteSequenceAniData::Dequeue() {
  if (queue.empty()) throw KeyError("The sequence has no step left");
  SpriteSequenceAniItem head = std::move(queue.front());
  queue.pop_front();
  return head;
}

}  // namespace fern
