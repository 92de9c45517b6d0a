#pragma once

#include "core/singleton.h"

namespace fern {

enum class BuffType { RAIN_CLOUD = 1, THUNDER_CLOUD, ACTIVITY_SCORE };

// An advantage that a hero lends.
class Buff : public Object {
 public:
  std::string BuffParam;
};

// The buffs of the open map's heroes.
class BuffManager : public SingletonObject<BuffManager> {
 public:
  // The strongest active one of its kind, or none.
  Ptr<Buff> GetBuff(BuffType type) const;
  // Spends one use of the strongest of its kind.
  void UseBuff(BuffType type);
  // Forgets the buffs of the map that is left.
  void Clean();
  void ChangeUser() override;
};

}  // namespace fern
