/*
 * Builds one map's deciders together, passes frame ticks to those that work over time and tears
 * them all down on request. Destroy empties each pointer, so an Update that comes afterwards finds
 * nothing to tick.
 */
#include "ai/decider/ai_decider_manager.h"

#include <utility>

#include "activitylevel/ai_order_prompt.h"
#include "ai/decider/ai_decider.h"
#include "ai/decider/small_deciders.h"
#include "heroes/pets/ai_pet_animation.h"
#include "merge/chain/ui_chain_view_controller.h"

namespace fern {

AIDeciderManager::AIDeciderManager(bool isHomeLand)
    : oldDecider(Make<AIDecider>(isHomeLand)),
      aiCropsSequenceClick(Make<AICropsSequenceClick>()),
      aiBuildShowArrowDecider(Make<AIBuildShowArrowDecider>()),
      aiLopDecider(Make<AILopDecider>()),
      chainViewController(Make<UIChainViewController>()),
      aiPetAnimation(Make<AIPetAnimation>()),
      aiOrderPrompt(Make<AIOrderPrompt>()) {}

AIDeciderManager::~AIDeciderManager() = default;

void AIDeciderManager::Update(float dt) {
  // The counter goes by calls, not by dt. It starts at 60, so the first count comes on the 60th
  // update and the next on the 120th.
  if (oldDecider && --frameCount <= 0) {
    frameCount = kCountEvery;
    oldDecider->CountActivePeople();
  }
  if (aiCropsSequenceClick) aiCropsSequenceClick->Update(dt);
  if (aiPetAnimation) aiPetAnimation->Update(dt);
}

void AIDeciderManager::Destroy() {
  // The member is null before the decider's own Destroy runs, while the temporary still holds it
  // to the end of the statement. A second call therefore skips it.
  if (oldDecider) std::exchange(oldDecider, nullptr)->Destroy();
  if (aiCropsSequenceClick) std::exchange(aiCropsSequenceClick, nullptr)->Destroy();
  if (aiBuildShowArrowDecider) std::exchange(aiBuildShowArrowDecider, nullptr)->Destroy();
  if (aiLopDecider) std::exchange(aiLopDecider, nullptr)->Destroy();
  if (chainViewController) std::exchange(chainViewController, nullptr)->Destroy();
  if (aiPetAnimation) std::exchange(aiPetAnimation, nullptr)->Destroy();
  if (aiOrderPrompt) std::exchange(aiOrderPrompt, nullptr)->Destroy();
}

}  // namespace fern
