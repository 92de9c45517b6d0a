#include "ui/core/virtual_main_view.h"

#include "base/lists.h"
#include "base/parse.h"
#include "core/game_constants.h"
#include "core/util/game_coroutine_util.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

using namespace UIDefine;

constexpr std::string_view kLevelViews[] = {
    UIHomelandView,        UIOutpostView,      UILevelView,      UIActivityMainView,
    UIActivityMainNewView, UIHeroInstanceView, UIDetailsBarView,
};

const VirtualMainView kAwake({UIInitLoadingView});
const VirtualMainView kWorldMap({UIWorldMapView, UIEpitaphBarView});
const VirtualMainView kOutpost({UIOutpostView, UIEpitaphBarView, UIPlayerLevelView});
const VirtualMainView kHomeland({UIHomelandView, UIEpitaphBarView, UIQuestionnaireBtnView, UIHomelandTaskGateView,
                                 UIPlayerLevelView, UIActivityGateView, UIDailyTaskGateView, UIFlyAnimationView});
const VirtualMainView kLevel({UILevelTaskView, UILevelView, UIHeroCoinBarView, UIFlyAnimationView});
const VirtualMainView kTimeLevel({UILevelTaskView, UILevelView, UIHeroCoinBarView, UITimeLevelCountDownView,
                                  UIFlyAnimationView});
const VirtualMainView kLogin({UILoginView});
const VirtualMainView kActivityLevel({UIHeroCoinBarView, UIActivityMainView, UITaskView, UIActivityGateView,
                                      UIFlyAnimationView});
const VirtualMainView kActivityLevel2({UIHeroCoinBarView, UIActivityMainNewView, UIActivityGateView, UIFlyAnimationView,
                                       UINewHomeTaskItemGateView, UINewActivityTaskGateView});
const VirtualMainView kHeroicInstance({UIHeroInstanceView, UIHeroCoinBarView, UIQuestionnaireBtnView,
                                       UINewHomeTaskItemGateView, UIHeroicPlayerLevelView, UIActivityGateView,
                                       UIDailyTaskGateView, UIPassGateView, UIFlyAnimationView, UIDeleteArticleGateView,
                                       UIDetailsBarView});
const VirtualMainView kPetsEden({UIPetsEdenView, UIHeroCoinBarView, UIHeroicPlayerLevelView, UIActivityGateView,
                                 UIFlyAnimationView, UIPetsBackPackEntryView, UIFeedBtnView, UIFeedGiftBtnView,
                                 UIExchangeBtnView});
const VirtualMainView kRenovation({UIHeroCoinBarView, UIFlyAnimationView, UIRenovationTaskGateView, UIRenovationView});

Routine Delay(Action<> action, float waitTime) {
  co_await Seconds(waitTime);
  action();
}

}  // namespace

const VirtualMainView* VirtualMainView::Of(int gameState, bool variant) {
  switch (gameState) {
    case GameConstants::GAME_STATE_AWAKE: return &kAwake;
    case GameConstants::GAME_STATE_WORLDMAP: return &kWorldMap;
    case GameConstants::GAME_STATE_OUTPOST: return &kOutpost;
    case GameConstants::GAME_STATE_LEVEL_HOMELAND: return &kHomeland;
    case GameConstants::GAME_STATE_LEVEL: return &kLevel;
    case GameConstants::GAME_STATE_LEVEL_TIMELIMIT: return &kTimeLevel;
    case GameConstants::GAME_STATE_LOGIN: return &kLogin;
    case GameConstants::GAME_STATE_ACTIVITYLEVEL: return variant ? &kActivityLevel : &kActivityLevel2;
    case GameConstants::GAME_STATE_HEROIC_INSTANCE: return &kHeroicInstance;
    case GameConstants::GAME_STATE_PETS_EDEN: return &kPetsEden;
    case GameConstants::GAME_STATE_RENOVATION: return &kRenovation;
    default: return nullptr;
  }
}

void VirtualMainView::Enter(std::string_view id) const {
  const Ptr<UILevelModel> level = id.empty() ? nullptr : Make<UILevelModel>(ParseInt(id));
  for (const std::string& name : viewNames) {
    UIManager::GetInstance().Open(name, Contains(kLevelViews, name) ? level : nullptr);
  }
}

void VirtualMainView::Exit(const Action<>& action, float waitTime) const {
  ExitExcept({});
  if (const auto host = GameCoroutineUtil::Instance()) host->StartCoroutine(Delay(action, waitTime));
}

void VirtualMainView::EnterExcept(const Names& exceptNames) const {
  for (const std::string& name : viewNames) {
    if (!Contains(exceptNames, name)) UIManager::GetInstance().Open(name);
  }
}

void VirtualMainView::ExitExcept(const Names& exceptNames) const {
  for (const std::string& name : viewNames) {
    if (!Contains(exceptNames, name)) UIManager::GetInstance().Close(name);
  }
}

}  // namespace fern
