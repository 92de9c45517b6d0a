/*
 * Holds one constant set of view names for each game state that has a main screen, and opens or
 * closes a set through UIManager. Of picks the set, and its caller then uses Enter and Exit, or
 * the Except forms to leave chosen views alone. The sets are shared and live as long as the
 * program, so the pointer from Of needs no owner.
 */
#include "ui/core/virtual_main_view.h"

#include "base/lists.h"
#include "base/parse.h"
#include "core/game_constants.h"
#include "core/util/game_coroutine_util.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

using namespace UIDefine;

// Enter hands the level id only to views listed here. With id "12" the Level set opens UILevelView
// with levelId 12 and its other three views with no model. A new view that needs the id must be
// added here as well as to its set.
constexpr std::string_view kLevelViews[] = {
    UIHomelandView,        UIOutpostView,      UILevelView,      UIActivityMainView,
    UIActivityMainNewView, UIHeroInstanceView, UIDetailsBarView,
};

// The main-screen sets, by their names.
const VirtualMainView Awake({UIInitLoadingView});
// The order of names in a set is the order in which its views are opened, and also closed.
const VirtualMainView WorldMap({UIWorldMapView, UIEpitaphBarView});
const VirtualMainView Outpost({UIOutpostView, UIEpitaphBarView, UIPlayerLevelView});
const VirtualMainView Homeland({UIHomelandView, UIEpitaphBarView, UIQuestionnaireBtnView, UIHomelandTaskGateView,
                                UIPlayerLevelView, UIActivityGateView, UIDailyTaskGateView, UIFlyAnimationView});
const VirtualMainView Level({UILevelTaskView, UILevelView, UIHeroCoinBarView, UIFlyAnimationView});
const VirtualMainView TimeLevel({UILevelTaskView, UILevelView, UIHeroCoinBarView, UITimeLevelCountDownView,
                                 UIFlyAnimationView});
const VirtualMainView Login({UILoginView});
const VirtualMainView ActivityLevel({UIHeroCoinBarView, UIActivityMainView, UITaskView, UIActivityGateView,
                                     UIFlyAnimationView});
const VirtualMainView ActivityLevel2({UIHeroCoinBarView, UIActivityMainNewView, UIActivityGateView, UIFlyAnimationView,
                                      UINewHomeTaskItemGateView, UINewActivityTaskGateView});
const VirtualMainView HeroicInstance({UIHeroInstanceView, UIHeroCoinBarView, UIQuestionnaireBtnView,
                                      UINewHomeTaskItemGateView, UIHeroicPlayerLevelView, UIActivityGateView,
                                      UIDailyTaskGateView, UIPassGateView, UIFlyAnimationView, UIDeleteArticleGateView,
                                      UIDetailsBarView});
const VirtualMainView PetsEden({UIPetsEdenView, UIHeroCoinBarView, UIHeroicPlayerLevelView, UIActivityGateView,
                                UIFlyAnimationView, UIPetsBackPackEntryView, UIFeedBtnView, UIFeedGiftBtnView,
                                UIExchangeBtnView});
const VirtualMainView Renovation({UIHeroCoinBarView, UIFlyAnimationView, UIRenovationTaskGateView, UIRenovationView});

// The action is taken by value because the coroutine outlives the call that starts it; a reference
// could dangle by the time the wait is over.
Routine Delay(Action<> action, float waitTime) {
  co_await Seconds(waitTime);
  action();
}

}  // namespace

// Callers must check for null, which is the answer for any state not listed.
const VirtualMainView* VirtualMainView::Of(int gameState, bool variant) {
  switch (gameState) {
    case GameConstants::GAME_STATE_AWAKE: return &Awake;
    case GameConstants::GAME_STATE_WORLDMAP: return &WorldMap;
    case GameConstants::GAME_STATE_OUTPOST: return &Outpost;
    case GameConstants::GAME_STATE_LEVEL_HOMELAND: return &Homeland;
    case GameConstants::GAME_STATE_LEVEL: return &Level;
    case GameConstants::GAME_STATE_LEVEL_TIMELIMIT: return &TimeLevel;
    case GameConstants::GAME_STATE_LOGIN: return &Login;
    // The variant matters only here: true gives the set with UIActivityMainView, false the one
    // with UIActivityMainNewView.
    case GameConstants::GAME_STATE_ACTIVITYLEVEL: return variant ? &ActivityLevel : &ActivityLevel2;
    case GameConstants::GAME_STATE_HEROIC_INSTANCE: return &HeroicInstance;
    case GameConstants::GAME_STATE_PETS_EDEN: return &PetsEden;
    case GameConstants::GAME_STATE_RENOVATION: return &Renovation;
    default: return nullptr;
  }
}

void VirtualMainView::Enter(std::string_view id) const {
  // One model is made per call and handed to every level view of the set, so a change that one
  // view makes to it is seen by the others.
  const Ptr<UILevelModel> level = id.empty() ? nullptr : Make<UILevelModel>(ParseInt(id));
  for (const std::string& name : viewNames) {
    UIManager::GetInstance().Open(name, Contains(kLevelViews, name) ? level : nullptr);
  }
}

void VirtualMainView::Exit(const Action<>& action, float waitTime) const {
  // An empty exception list closes the whole set, and this happens before the wait starts. If
  // there is no coroutine host, the views still close but the action does not run.
  ExitExcept({});
  if (const auto host = GameCoroutineUtil::Instance()) host->StartCoroutine(Delay(action, waitTime));
}

// Unlike Enter, this passes no model, so level views opened this way are not told a level id.
void VirtualMainView::EnterExcept(const Names& exceptNames) const {
  for (const std::string& name : viewNames) {
    if (!Contains(exceptNames, name)) UIManager::GetInstance().Open(name);
  }
}

// Names in the list that are not part of this set have no effect.
void VirtualMainView::ExitExcept(const Names& exceptNames) const {
  for (const std::string& name : viewNames) {
    if (!Contains(exceptNames, name)) UIManager::GetInstance().Close(name);
  }
}

}  // namespace fern
