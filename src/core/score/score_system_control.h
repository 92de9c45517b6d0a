#pragma once

#include "core/score/rewarded_score_system.h"

namespace fern {

// The player's three home levels.
class ScoreSystemControl : public Object {
 public:
  ScoreSystemControl();

  int HomeLevel() const { return scoreSystem_Normal->CurrentLevel(); }
  int HeroicInstanceLevel() const { return scoreSystem_HeroicInstance->CurrentLevel(); }
  int PetsEdenLevel() const { return scoreSystem_PetsEden->CurrentLevel(); }

  // Stops answering level-ups.
  void Release();

  const ScoreSystem_Data scoreSystem_TableData;
  const Ptr<ScoreSystem_Normal> scoreSystem_Normal;
  const Ptr<ScoreSystem_HeroicInstance> scoreSystem_HeroicInstance;
  const Ptr<ScoreSystem_PetsEden> scoreSystem_PetsEden;
};

// The player's new-homeland level, or `withoutPlayer` while no player is loaded.
int HeroicInstanceLevelOr(int withoutPlayer);

}  // namespace fern
