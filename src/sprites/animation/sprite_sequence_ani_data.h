#pragma once

#include <deque>
#include <string>

#include "base/geometry.h"
#include "base/object.h"

namespace fern {

// One step of a birth or a death: data->Enqueue({.Type = Dying_Move, .PosParam1 = to}).
struct SpriteSequenceAniItem {
  enum class AniTypeEnum {
    Borning_MoveTo,  // from PosParam1 to PosParam2
    Borning_Shake,
    Borning_ZoomIn,
    Borning_ZoomInOut,
    Hide,                    // for StrParam1 whole seconds
    One_Shot_World_Effect,   // StrParam1 at PosParam1
    One_Shot_Sprite_Effect,  // StrParam1 at the mount StrParam2
    One_Shot_Sound,          // StrParam1
    Dying_ZoomOut,
    Dying_Move,  // to PosParam1
  };

  // Whether the following steps wait for it.
  bool IsBlock() const;

  AniTypeEnum Type;
  Vec3 PosParam1{};
  Vec3 PosParam2{};
  std::string StrParam1{};
  std::string StrParam2{};
  bool HasTriggerPlay = false;
  bool IsDone = false;
};

// The steps of one sprite's birth or death, in playing order.
class SpriteSequenceAniData : public Object {
 public:
  void Enqueue(SpriteSequenceAniItem item) { queue.push_back(std::move(item)); }
  // Throws when there is none.
  SpriteSequenceAniItem Dequeue();
  // Null when there is none.
  SpriteSequenceAniItem* Peek() { return queue.empty() ? nullptr : &queue.front(); }
  bool IsEmpty() const { return queue.empty(); }
  const std::deque<SpriteSequenceAniItem>& GetAllAni() const { return queue; }

 private:
  std::deque<SpriteSequenceAniItem> queue;
};

}  // namespace fern
