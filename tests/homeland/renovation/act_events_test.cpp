#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/format.h"
#include "base/object.h"
#include "homeland/renovation/sprites/renovation_article_sprite.h"
#include "sprites/animation/animation_helper.h"

namespace fern {
namespace {

using Animation = ECharacterAnimations;

// A furnishing's waits for the end of its animations: each finish calls the first wait for that animation, once, and
// leaves the others waiting.
TEST(ActEvents, EachFinishCallsTheFirstWaitForItsAnimationOnce) {
  Object owner;
  std::vector<std::string> heard;
  const Ptr<ActEventManager> events = Make<ActEventManager>(7);
  const auto wait = [&](std::string name) {
    return Action<int>(&owner, [&heard, name](int id) { heard.push_back(Format("{0} {1}", name, id)); });
  };
  events->AddTrigger(Animation::Show, wait("first show"));
  events->AddTrigger(Animation::Cheer, wait("cheer"));
  events->AddTrigger(Animation::Show, wait("second show"));

  events->TryTrigger(Animation::Show);
  events->TryTrigger(Animation::Idle);
  events->TryTrigger(Animation::Show);
  events->TryTrigger(Animation::Show);
  EXPECT_EQ(heard, (std::vector<std::string>{"first show 7", "second show 7"}));

  // A wait may wait again from its own callback; the cheer has waited all along.
  events->AddTrigger(Animation::Show, Action<int>(&owner, [&](int) {
                       heard.push_back("again");
                       events->AddTrigger(Animation::Show, wait("third show"));
                     }));
  events->TryTrigger(Animation::Show);
  events->TryTrigger(Animation::Show);
  events->TryTrigger(Animation::Cheer);
  EXPECT_EQ(heard, (std::vector<std::string>{"first show 7", "second show 7", "again", "third show 7", "cheer 7"}));

  events->AddTrigger(Animation::Show, wait("cleared"));
  events->Clear();
  events->TryTrigger(Animation::Show);
  EXPECT_EQ(heard.size(), 5u);
}

}  // namespace
}  // namespace fern
