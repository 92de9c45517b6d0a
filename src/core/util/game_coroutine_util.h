#pragma once

#include "base/routine.h"
#include "core/singleton.h"

namespace fern {

// The owner of routines that belong to the account and to no one object. They all stop at logout.
class GameCoroutineUtil : public Singleton<GameCoroutineUtil> {
 public:
  Ref<RunningRoutine> StartCoroutine(Routine routine);
  void ChangeUser() override;
};

}  // namespace fern
