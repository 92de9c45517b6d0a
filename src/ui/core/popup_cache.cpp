/*
 * Holds back popup requests by game state and hands them out again one at a time, oldest first.
 * Registration decides which view names a state may hold and how often; Hold queues a request that
 * qualifies, and Release takes the front one and marks the state as busy. While that mark is set
 * Release gives nothing more, so SetProcess has to clear it before the next popup can come. Each
 * state has its own queue, limits and mark.
 */
#include "ui/core/popup_cache.h"

#include <algorithm>

#include "core/game_constants.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_model.h"

namespace fern {

namespace {

using Names = std::initializer_list<std::string_view>;
using namespace UIDefine;

// What every home map holds back: the activities' windows, the check-in, the rewards that a ranking paid, and an icon
// on its way to the main screen.
constexpr Names kEveryHome = {UIActivityPreView,
                              UIActivityStartView,
                              UIActivityBuffStartView,
                              UIActivityCasualStartView,
                              UIActivityOrderStartView,
                              UIActivityRewardView,
                              UIActivityCasualRewardView,
                              UIActivityCasualPointRewardView,
                              UICheckInView,
                              UISystemOpenIconFlyView,
                              UIPopReplacementRewardView,
                              UIActivityOrderConversionView};
// The old homeland adds the packs that it sells.
constexpr Names kHomeland = {UIBuyThreeGetOneFreePackView, UIEnergyPackView,    UIGiftPackView,
                             UILuckyRainbowView,           UINewbiePackageView, UIMysteryJarView,
                             UIThreeDaysValuePackView,     UIScoreRankView,     UILevelActivityView};
// The pets' island adds what the new homeland's tasks, recipes and level-ups bring.
constexpr Names kPetsEden = {UINewRecipeView,           UILevelUpView,      UINewHomeCompleteTaskView,
                             UINewHomeCreateTaskView,   UITriggerPackView,  UIDialogBoxView,
                             UIPureTextPopUpView,       UIFiveStarView,     UIIllustrationPopUpNewOneView,
                             UIPermanentThreePacksView, UISpecialOfferView, UINewHomeSpecialTaskCompleteView};
// The new homeland adds to the pets' island its tutorials, packs, rankings and clothes.
constexpr Names kNewHomeland = {UITutorialTriggerView,
                                UIBuyThreeGetOneFreePackView,
                                UIThreeDaysValuePackView,
                                UIRenovationTaskRewardView,
                                UIScoreRankView,
                                UILevelActivityView,
                                UINewClothView};
// Used without the list that the home maps share, so a check-in window, for one, is not held back
// in an activity level.
constexpr Names kActivityLevel = {
    UIMysteryJarView,          UIActivityCasualStartView, UIActivityOrderStartView,  UIActivityCasualPointRewardView,
    UIDialogBoxView,           UIPermanentThreePacksView, UIScoreRankView,           UILevelActivityView,
    UINewHomeCompleteTaskView, UINewHomeCreateTaskView,   UINewActivityTaskGiftView, UIActivityOrderConversionView};

}  // namespace

void PopupCache::RegisterGameLists() {
  // Registers several lists for one state without a limit on how often their views are held.
  const auto hold = [this](int gameState, std::initializer_list<Names> lists) {
    for (const Names& names : lists) {
      for (std::string_view name : names) Register(name, kEveryTime, gameState);
    }
  };
  hold(GameConstants::GAME_STATE_LEVEL_HOMELAND, {kEveryHome, kHomeland});
  hold(GameConstants::GAME_STATE_HEROIC_INSTANCE, {kEveryHome, kPetsEden, kNewHomeland});
  hold(GameConstants::GAME_STATE_PETS_EDEN, {kEveryHome, kPetsEden});
  hold(GameConstants::GAME_STATE_ACTIVITYLEVEL, {kActivityLevel});
  // The inner braces are a list of one name, the outer ones the list of lists.
  hold(GameConstants::GAME_STATE_RENOVATION, {{UIRenovationTaskRewardView}});
  // The activity level holds back only the first of its casual rewards.
  Register(UIActivityCasualRewardView, 1, GameConstants::GAME_STATE_ACTIVITYLEVEL);
}

void PopupCache::Register(std::string_view viewName, int count, int gameState) {
  states.GetOrAdd(gameState).popupViewData.TryAdd(std::string(viewName), count);
}

// A state that nothing was registered for is left alone, not created.
void PopupCache::SetProcess(int gameState, bool value) {
  if (State* state = states.Find(gameState)) state->popupProcess = value;
}

// True means that the queue has taken the request; on false nothing has changed, and the request
// stays with the caller.
bool PopupCache::Hold(int gameState, std::string_view viewName, const Ptr<UIModel>& args) {
  State* state = states.Find(gameState);
  int* count = state ? state->popupViewData.Find(viewName) : nullptr;
  if (!count || !args || !args->toCache) return false;
  // A view registered with a count of 1 is held once: the first call brings it to 0, and the next
  // is turned down here.
  if (*count != kEveryTime && *count <= 0) return false;

  // The count is spent on queuing, not on release, so dropping the request later does not give it
  // back.
  if (*count > 0) --*count;
  // With the mark cleared, the same model passed in again is refused instead of being queued
  // twice.
  args->toCache = false;
  state->popupCache.push_back({std::string(viewName), args});
  return true;
}

std::optional<PopupCache::PopupCacheData> PopupCache::Release(int gameState) {
  State* state = states.Find(gameState);
  if (!state || state->popupProcess || state->popupCache.empty()) return std::nullopt;

  PopupCacheData request = std::move(state->popupCache.front());
  state->popupCache.pop_front();
  state->popupProcess = true;
  // Hold queues no request without args, so they need no check here.
  request.args->inProcess = true;
  return request;
}

// Looks at queued requests only: one that Release has handed out no longer counts as waiting.
bool PopupCache::Waits(int gameState, std::string_view viewName) const {
  const State* state = states.Find(gameState);
  return state && std::ranges::any_of(state->popupCache,
                                      [&](const PopupCacheData& request) { return request.viewName == viewName; });
}

bool PopupCache::Waits(int gameState) const {
  const State* state = states.Find(gameState);
  return state && !state->popupCache.empty();
}

// Removes every request of that view in all states, while the others keep their order.
void PopupCache::Forget(std::string_view viewName) {
  for (auto& [id, state] : states) {
    std::erase_if(state.popupCache, [&](const PopupCacheData& request) { return request.viewName == viewName; });
  }
}

// Empties the queues but leaves the counts and the busy marks, so a state that was busy still
// needs SetProcess before it releases again.
void PopupCache::DropRequests() {
  for (auto& [id, state] : states) state.popupCache.clear();
}

}  // namespace fern
