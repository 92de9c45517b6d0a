#include "ui/core/popup_cache.h"

#include "core/game_constants.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_model.h"

namespace fern {

void PopupCache::RegisterGameLists() {
  using namespace UIDefine;
  const auto list = [this](int gameState, std::initializer_list<std::string_view> names) {
    for (std::string_view name : names) Register(name, kEveryTime, gameState);
  };
  list(GameConstants::GAME_STATE_LEVEL_HOMELAND, {UIActivityPreView,
                                                  UIActivityStartView,
                                                  UIActivityBuffStartView,
                                                  UIActivityCasualStartView,
                                                  UIActivityOrderStartView,
                                                  UIActivityRewardView,
                                                  UIActivityCasualRewardView,
                                                  UIActivityCasualPointRewardView,
                                                  UICheckInView,
                                                  UIBuyThreeGetOneFreePackView,
                                                  UIEnergyPackView,
                                                  UIGiftPackView,
                                                  UILuckyRainbowView,
                                                  UINewbiePackageView,
                                                  UIMysteryJarView,
                                                  UIThreeDaysValuePackView,
                                                  UISystemOpenIconFlyView,
                                                  UIScoreRankView,
                                                  UILevelActivityView,
                                                  UIPopReplacementRewardView,
                                                  UIActivityOrderConversionView});
  list(GameConstants::GAME_STATE_HEROIC_INSTANCE, {UINewRecipeView,
                                                   UILevelUpView,
                                                   UINewHomeCompleteTaskView,
                                                   UINewHomeCreateTaskView,
                                                   UITriggerPackView,
                                                   UIDialogBoxView,
                                                   UISystemOpenIconFlyView,
                                                   UICheckInView,
                                                   UIActivityPreView,
                                                   UIActivityStartView,
                                                   UIActivityBuffStartView,
                                                   UIActivityCasualStartView,
                                                   UIActivityOrderStartView,
                                                   UIActivityRewardView,
                                                   UIActivityCasualRewardView,
                                                   UIActivityCasualPointRewardView,
                                                   UIPureTextPopUpView,
                                                   UIFiveStarView,
                                                   UITutorialTriggerView,
                                                   UIIllustrationPopUpNewOneView,
                                                   UIBuyThreeGetOneFreePackView,
                                                   UIThreeDaysValuePackView,
                                                   UIPermanentThreePacksView,
                                                   UISpecialOfferView,
                                                   UIRenovationTaskRewardView,
                                                   UINewHomeSpecialTaskCompleteView,
                                                   UIScoreRankView,
                                                   UILevelActivityView,
                                                   UINewClothView,
                                                   UIPopReplacementRewardView,
                                                   UIActivityOrderConversionView});
  list(GameConstants::GAME_STATE_PETS_EDEN, {UINewRecipeView,
                                             UILevelUpView,
                                             UINewHomeCompleteTaskView,
                                             UINewHomeCreateTaskView,
                                             UITriggerPackView,
                                             UIDialogBoxView,
                                             UISystemOpenIconFlyView,
                                             UICheckInView,
                                             UIActivityPreView,
                                             UIActivityStartView,
                                             UIActivityBuffStartView,
                                             UIActivityCasualStartView,
                                             UIActivityOrderStartView,
                                             UIActivityRewardView,
                                             UIActivityCasualRewardView,
                                             UIActivityCasualPointRewardView,
                                             UIPureTextPopUpView,
                                             UIFiveStarView,
                                             UIIllustrationPopUpNewOneView,
                                             UIPermanentThreePacksView,
                                             UISpecialOfferView,
                                             UINewHomeSpecialTaskCompleteView,
                                             UIPopReplacementRewardView,
                                             UIActivityOrderConversionView});
  list(GameConstants::GAME_STATE_ACTIVITYLEVEL,
       {UIMysteryJarView, UIActivityCasualStartView, UIActivityOrderStartView, UIActivityCasualPointRewardView,
        UIDialogBoxView, UIPermanentThreePacksView, UIScoreRankView, UILevelActivityView, UINewHomeCompleteTaskView,
        UINewHomeCreateTaskView, UINewActivityTaskGiftView, UIActivityOrderConversionView});
  list(GameConstants::GAME_STATE_RENOVATION, {UIRenovationTaskRewardView});
  Register(UIActivityCasualRewardView, 1, GameConstants::GAME_STATE_ACTIVITYLEVEL);
}

void PopupCache::Register(std::string_view viewName, int count, int gameState) {
  states.GetOrAdd(gameState).popupViewData.TryAdd(std::string(viewName), count);
}

void PopupCache::SetProcess(int gameState, bool value) {
  if (State* state = states.Find(gameState)) state->popupProcess = value;
}

bool PopupCache::Hold(int gameState, std::string_view viewName, const Ptr<UIModel>& args) {
  State* state = states.Find(gameState);
  int* count = state ? state->popupViewData.Find(viewName) : nullptr;
  if (!count || !args || !args->toCache) return false;
  if (*count != kEveryTime && *count <= 0) return false;

  if (*count > 0) --*count;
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
  request.args->inProcess = true;
  return request;
}

void PopupCache::DropRequests() {
  for (auto& [id, state] : states) state.popupCache.clear();
}

}  // namespace fern
