#pragma once

#include "ai/functions/ai_function_roles.h"
#include "ai/tree/leaves.h"

// The leaves of going to bed, sleeping, waking after a restart, and staying indoors.
namespace fern {

class CharacterSprite;

// Picks the home to sleep in; fails, and idles, when there is none.
class CSActionSleepFindHome final : public ActionBase {
  ResultType DoAction() override;
};

// Sleeps until the home wakes it.
class CSActionSleep final : public ActionBase {
  ResultType DoAction() override;
};

// Puts a creature that was asleep when the map was saved back into its bed. Fails when it was not asleep, or when the
// save does not hold together, which it then forgets.
class CSActionSleepLoadingGame final : public ActionBase {
  ResultType DoAction() override;

  ResultType ExceptionStatus(CharacterSprite& creature, const char* text);
};

// Waits indoors until it may go out.
class CSActionStayHome final : public ActionBase {
  void OnEnter() override;
  ResultType DoAction() override;

  Ptr<IAIFunctionCSStayHome> function;
  CharacterSprite* cs = nullptr;
};

}  // namespace fern
