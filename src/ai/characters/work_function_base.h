#pragma once

#include <cstdint>
#include <string_view>

#include "ai/functions/ai_function_roles.h"

namespace fern {

class CharacterSprite;
class NormalArticle;
enum class DecisionReason;

// What a creature's work at an article shares: the bound target, how the work is going, and the way there.
class CSArticleWork {
 protected:
  // Fills in the way to the creature's stand point at the target; false without a target.
  bool WorkMoveTarget(MoveTargetData& data) const;
  // The article's sound for a creature that was sent, by the player or the decider.
  void PlaySentSound(int articleId, DecisionReason reason) const;
  bool Binds(int id, std::string_view errorText) const;
  // Takes on the target, with the sound of being sent there.
  void BindWork(int id, DecisionReason reason);
  // Lets go of the target, breaking off work still going on; false, and the text logged, for another target.
  bool UnbindWork(int id, std::string_view errorText);

  int targetID = -1;
  CharacterSprite* owner = nullptr;
  FunctionResultType result = FunctionResultType::Doing;
};

// The analytics of a job started by the player or the decider: "action" 1 collects, 2 builds, 3 attacks.
void SendGatherEvent(const CharacterSprite& creature, int64_t functionType, std::string_view action, int energyCost);

}  // namespace fern
