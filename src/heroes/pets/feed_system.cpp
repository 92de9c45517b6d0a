/*
 * Keeps the counts of food, gift score and harvests, and puts feeding marks on pets. The count
 * methods change the data first and then send a message, so listeners that read the data find the
 * new value. Update runs RefreshHud once every CHECK_FRAME_COUNT calls, and the pause and start
 * messages switch that check off and on.
 */
#include "heroes/pets/feed_system.h"

#include <algorithm>
#include <vector>

#include "config/base_config.h"
#include "core/features/system_event.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/messages.h"
#include "heroes/messages.h"
#include "heroes/pets/na_feed_function.h"
#include "merge/normal_article.h"
#include "platform/app/random.h"
#include "sprites/sprite_proxy.h"
#include "tutorial/messages.h"
#include "tutorial/trigger.h"

namespace fern {

namespace {

constexpr int kScorePerTimeRow = 517;
constexpr int kScorePerBoxRow = 518;

// Null for an article without a feed function, which is how the loops below pass over whatever
// cannot be fed.
Ptr<NAFeedFunction> FeedOf(const NormalArticle& article) {
  return article.GetFunction<NAFeedFunction>(GameConstants::ARTICLE_FUNCTION_FEED);
}

}  // namespace

void FeedData::ListFields(FieldList& fields) {
  fields.Add("FoodCount", FoodCount);
  fields.Add("GiftScore", GiftScore);
  fields.Add("ReapTimes", ReapTimes);
}

FeedSystem::FeedSystem()
    : ScorePerTime(BaseConfig(kScorePerTimeRow).Int("Parameter1")),
      ScorePerBox(BaseConfig(kScorePerBoxRow).Int("Parameter1")) {}

void FeedSystem::FirstCreateData() {
  data->FoodCount = 0;
  data->GiftScore = 0;
}

void FeedSystem::RegisterEvent() {
  subscriptions.Add(MSG_FEED_SYSTEM_PAUSE, {this, &FeedSystem::OnPauseFeedSystem});
  subscriptions.Add(MSG_FEED_SYSTEM_START, {this, &FeedSystem::OnStartFeedSystem});
}

void FeedSystem::UnregisterEvent() { subscriptions.Clear(); }

void FeedSystem::AddFood() {
  data->FoodCount += 1;
  Notify(MSG_FEED_COUNT_CHANGED);
}

// Takes one portion and returns true; with none left it returns false, changes nothing and sends
// no message, so the caller must check the result before feeding.
bool FeedSystem::UseFood() {
  if (data->FoodCount < 1) return false;
  data->FoodCount -= 1;
  Notify(MSG_FEED_COUNT_CHANGED);
  return true;
}

void FeedSystem::AddGiftExp() {
  data->GiftScore += ScorePerTime;
  Notify(MSG_FEED_GIFT_COUNT_CHANGED);
  // Sent on each gain while the score covers a box, not just on the first: with 10 per feeding and
  // 100 per box, both 100 and 110 trigger it.
  if (data->GiftScore >= ScorePerBox) Notify(MSG_TUTORIAL_TRIGGER, TutorialTriggerKind::FEED_REWARD, 1, 0);
}

bool FeedSystem::UseGift() {
  if (data->GiftScore < ScorePerBox) return false;
  // Only the price of one box is taken, so the surplus counts towards the next: 120 with 100 per
  // box leaves 20.
  data->GiftScore -= ScorePerBox;
  Notify(MSG_FEED_GIFT_COUNT_CHANGED);
  return true;
}

void FeedSystem::AddReapTimes() {
  data->ReapTimes += 1;
  // The event carries the running total and not the single harvest just added.
  Notify(MSG_SYSTEM_EVENT, SystemConditionType::GAIN_CROP_COUNT, SMValue{.value1 = data->ReapTimes});
}

void FeedSystem::Update() {
  // Returns before counting, so the frame counter stands still during a pause and goes on from
  // there afterwards.
  if (isPause) return;
  if (++frameCount < CHECK_FRAME_COUNT) return;
  frameCount = 0;
  RefreshHud();
}

// The marks go to pets drawn at random among those that may be fed, never more than there is food.
void FeedSystem::RefreshHud() {
  const Ptr<SpriteProxy>& sprites = GameServer::GetInstance().spriteProxy;
  if (!sprites) return;
  const std::vector<Ptr<NormalArticle>> articles = sprites->GetAllNormalArticle();
  int showing = 0;
  for (const Ptr<NormalArticle>& article : articles) {
    if (const Ptr<NAFeedFunction> feed = FeedOf(*article); feed && feed->IsShowing()) ++showing;
  }
  // Marks already showing count against the food. When they cover it there is nothing to add, and
  // none are taken away here.
  if (showing >= data->FoodCount) return;
  const int need = data->FoodCount - showing;
  std::vector<int> candidates;
  for (const Ptr<NormalArticle>& article : articles) {
    if (const Ptr<NAFeedFunction> feed = FeedOf(*article); feed && !feed->IsShowing() && feed->CanFeed()) {
      candidates.push_back(article->SpriteID());
    }
  }
  // Limited by both sides: with 5 food, 2 marks showing and 2 candidates, 3 are needed but 2 are
  // tried.
  const int n = std::min(need, int(candidates.size()));
  for (int attempt = 0; attempt < n && !candidates.empty(); ++attempt) {
    // The upper bound must be excluded from the draw, since an index equal to the size would lie
    // past the end.
    const int index = platform::Random::Range(0, int(candidates.size()));
    const Ptr<NormalArticle> article = sprites->GetSprite<NormalArticle>(candidates[index]);
    const Ptr<NAFeedFunction> feed = article ? FeedOf(*article) : nullptr;
    // State is checked again just before showing. A candidate that fails stays in the list and
    // uses up an attempt, so the loop still ends.
    if (!feed || feed->IsShowing() || !feed->CanFeed()) continue;
    feed->ShowHud();
    // Removed once marked, so that the next draw picks another pet.
    candidates.erase(candidates.begin() + index);
  }
}

void FeedSystem::OnPauseFeedSystem() {
  // The flag stops later refreshes, and the loop below takes down the marks already showing;
  // without the flag the next check would bring them back.
  isPause = true;
  const Ptr<SpriteProxy>& sprites = GameServer::GetInstance().spriteProxy;
  if (!sprites) return;
  for (const Ptr<NormalArticle>& article : sprites->GetAllNormalArticle()) {
    if (const Ptr<NAFeedFunction> feed = FeedOf(*article); feed && feed->IsShowing()) feed->ExitShowing();
  }
}

// Marks do not return at once but with the next check that Update makes.
void FeedSystem::OnStartFeedSystem() { isPause = false; }

}  // namespace fern
