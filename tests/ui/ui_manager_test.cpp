#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "core/game_constants.h"
#include "core/messages.h"
#include "tests/support/interface.h"
#include "ui/core/popup_cache.h"
#include "ui/messages.h"

namespace fern {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Stands in for any screen, on the waiting mask's template.
class PlainView : public UIBaseView {
 public:
  // Tells one hiding from two, which the root's active flag cannot.
  int hides = 0;
  std::function<void()> opened;  // at the end of the opening clip

 protected:
  // The model is kept because OnHide receives no arguments, yet has to hand this very model to
  // EndPopupProcess.
  void OnOpen(const Ptr<IUIModel>& args) override { model = args.As<UIModel>(); }
  void OnOpenAnimationDone() override {
    if (opened) opened();
  }
  void OnHide() override {
    ++hides;
    EndPopupProcess(model);
  }

 private:
  Ptr<UIModel> model;
};

class UIManagerTest : public InterfaceTest {
 protected:
  UIManagerTest() : InterfaceTest(Views::None) {}

  // With the settings of the name's own row.
  UIBaseView& StandIn(const std::string& name) { return *Add(name, UIConfig::Of(name)); }
  // The name and the template are overwritten whatever the config says, so a test sets only what
  // it is about, such as clips, layer or pause.
  Ptr<PlainView> Add(std::string name, UIConfig config = {}) {
    config.name = name;
    config.templateName = UIDefine::UITopMaskView;
    const auto view = Make<PlainView>();
    views.RegisterUI(view, config);
    return view;
  }
  // With toCache set, Open puts the request into the popup queue, and the view shows when the
  // queue gets to it and not at once.
  static Ptr<UIModel> Cached() {
    const auto model = Make<UIModel>();
    model->toCache = true;
    return model;
  }
};

TEST(UIConfig, RowsNameTheirTemplatesAndClips) {
  const UIConfig shop = UIConfig::Of(UIDefine::UIShopView_new);
  EXPECT_EQ(shop.templateName, "UIShopView");
  EXPECT_EQ(shop.closeAssetName, "UIShopViewClose");
  EXPECT_EQ(UIConfig::Of("UIOrderMaterialView").templateName, "UIFlyItemView");
  // A name that cannot be looked up throws instead of giving an empty config.
  EXPECT_ANY_THROW(UIConfig::Of(UIDefine::UIPropsView));
}

// Stands for a screen whose template lacks a part that it binds.
class BrokenView : public UIBaseView {
 public:
  bool broken = true;

 protected:
  void OnLoaded() override {
    // Asking for a child that the template does not have throws in the middle of loading, after
    // the panel has been made.
    if (broken) Child("no/such/part");
  }
};

TEST_F(UIManagerTest, AViewWhosePartsCannotBeBoundDoesNotOpenAndLoadsAfreshNextTime) {
  const auto view = Make<BrokenView>();
  views.RegisterUI(view, {.name = "Broken", .templateName = UIDefine::UITopMaskView});
  EXPECT_ANY_THROW(views.Open("Broken"));
  EXPECT_FALSE(views.PanelIsOpen("Broken"));
  // The failed load must leave no root behind. Otherwise the second Open would take the panel for
  // loaded and show it with its parts unbound.
  EXPECT_FALSE(view->Root());
  EXPECT_ANY_THROW(views.Open("Broken")) << "not the half-bound panel of the first try";
  EXPECT_THAT(views.OpenViewNames(), IsEmpty());
  view->broken = false;
  views.Open("Broken");
  EXPECT_TRUE(views.PanelIsOpen("Broken"));
  EXPECT_TRUE(view->IsLoaded);
}

// A hook that turns its own view round: the manager's list follows what the view is at the end.
class FickleView : public UIBaseView {
 public:
  bool closeOnOpen = false;
  bool reopenOnHide = false;

 protected:
  void OnOpen(const Ptr<IUIModel>&) override {
    if (closeOnOpen) UIManager::GetInstance().Close(UIName());
  }
  void OnHide() override {
    // The flag is cleared before Open is called, so the view comes back once only; the last Close
    // of the test relies on this to leave it closed.
    if (std::exchange(reopenOnHide, false)) UIManager::GetInstance().Open(UIName());
  }
};

TEST_F(UIManagerTest, AViewTurnedRoundByItsOwnHookIsListedAsItEnds) {
  const auto view = Make<FickleView>();
  views.RegisterUI(view, {.name = "Fickle", .templateName = UIDefine::UITopMaskView});
  view->closeOnOpen = true;
  // The view closes itself inside its own OnOpen, while the manager is still busy with Open; an
  // entry added after the hook without another look would list a closed view.
  views.Open("Fickle");
  EXPECT_THAT(views.OpenViewNames(), IsEmpty());
  EXPECT_FALSE(view->IsOpen());

  view->closeOnOpen = false;
  views.Open("Fickle");
  view->reopenOnHide = true;
  views.Close("Fickle");
  EXPECT_TRUE(view->IsOpen());
  EXPECT_THAT(views.OpenViewNames(), ElementsAre("Fickle"));
  views.Close("Fickle");
  EXPECT_THAT(views.OpenViewNames(), IsEmpty());
}

TEST_F(UIManagerTest, AViewIsClosedAtOnceAndHiddenAfterItsClip) {
  const auto view = Add("A", {.openAssetName = "AOpen", .closeAssetName = "AClose", .pauseGame = true});
  std::vector<bool> pauses;
  AddEventListener(MSG_GAME_TRIGGER_UI_PAUSE, {this, [&](bool pause, const std::string&) { pauses.push_back(pause); }});
  views.Open("A");
  // The opening clip has just begun, so this Close is refused and must not be remembered either:
  // the view stays open until Close is called again after the wait.
  view->Close();
  EXPECT_TRUE(views.PanelIsOpen("A")) << "refused while the clip plays";
  Wait(0.5f);
  view->Close();
  // For the manager the view is closed as soon as Close is called, while its root stays active
  // until the closing clip has played. Only then does OnHide run, once.
  EXPECT_FALSE(views.PanelIsOpen("A"));
  EXPECT_TRUE(view->Root()->ActiveSelf());
  Wait(0.5f);
  EXPECT_FALSE(view->Root()->ActiveSelf());
  EXPECT_EQ(view->hides, 1);
  // One pause and one release: the refused Close must not send a release of its own.
  EXPECT_THAT(pauses, ElementsAre(true, false));
}

TEST_F(UIManagerTest, CloseAllSparesTheDebugLayerAndTheViewportComesBack) {
  Add("A");
  Add("B");
  Add("Console", {.layer = UIPanelLayer::Debug});
  // "Unknown" was never registered; opening it must neither throw nor add a name to the list.
  for (const char* name : {"A", "B", "Console", "Unknown"}) views.Open(name);
  views.RemoveOtherViewsOutOfTheViewPort({"B"}, true);
  // A is out of the viewport at this point, and closing it there does not take it from the views
  // to be called back: it returns to its old place before B.
  views.Close("A");
  EXPECT_THAT(views.OpenViewNames(), ElementsAre("B"));
  views.CallTheseViewsBackToTheViewPort();
  EXPECT_THAT(views.OpenViewNames(), ElementsAre("A", "B", "Console"));
  views.CloseAll();
  EXPECT_THAT(views.OpenViewNames(), ElementsAre("Console"));
}

TEST_F(UIManagerTest, AViewThatHidesItsOwnMainScreenLeavesItselfAlone) {
  views.ChangeVirtualMainView(GameConstants::GAME_STATE_WORLDMAP);
  StandIn(UIDefine::UIWorldMapView);
  views.VirtualMainViewEnter();
  EXPECT_TRUE(views.PanelIsOpen(UIDefine::UIWorldMapView));
  bool left = false;
  // The view is closed at once but the callback comes later, so it must still be false right after
  // the call.
  views.VirtualMainViewExit({this, [&] { left = true; }}, 1);
  EXPECT_THAT(views.OpenViewNames(), IsEmpty());
  EXPECT_FALSE(left);
  Wait(0.1f);
  EXPECT_TRUE(left);
}

TEST_F(UIManagerTest, CachedViewsShowOneAtATimeWhileTheirStateIsReady) {
  EnterState(GameConstants::GAME_STATE_LEVEL);
  for (const char* name : {"A", "B"}) {
    Add(name);
    views.RegisterPopupViewData(name, -1, GameConstants::GAME_STATE_LEVEL);
    views.Open(name, Cached());
  }
  // True holds the queue back and false lets it run. The full second of waiting shows that the
  // requests are really held and not merely late.
  views.SetPopupProcess(GameConstants::GAME_STATE_LEVEL, true);
  Wait(1);
  EXPECT_THAT(views.OpenViewNames(), IsEmpty());
  views.SetPopupProcess(GameConstants::GAME_STATE_LEVEL, false);
  Wait(1);
  EXPECT_THAT(views.OpenViewNames(), ElementsAre("A"));
  // Closing A runs its OnHide, which ends the popup process, and so B follows without another call
  // to Open.
  views.Close("A");
  Wait();
  EXPECT_THAT(views.OpenViewNames(), ElementsAre("B"));

  views.Open("A", Cached());
  // A is queued again behind the open B. The change of user empties the queue but leaves B on the
  // screen, so closing B would bring up A if the request had survived.
  views.ChangeUser();
  views.Close("B");
  Wait(1);
  EXPECT_THAT(views.OpenViewNames(), IsEmpty()) << "the last account's request is gone";
}

// The main screen tells the guides that it is there at the end of its opening clip; a guide due then must find the
// screen clear, so the queue waits for it.
TEST_F(UIManagerTest, CachedViewsWaitForTheMainScreenToFinishOpening) {
  EnterState(GameConstants::GAME_STATE_LEVEL);
  views.ChangeVirtualMainView(GameConstants::GAME_STATE_LEVEL);
  const auto screen = Add(UIDefine::UILevelView, {.openAssetName = "AOpen", .closeAssetName = "AClose"});
  std::vector<std::string> openAtTheEnd;
  // Takes the list at the very moment the opening clip ends, which a check after a wait could not
  // catch: the queued A must not be in it yet.
  screen->opened = [&] { openAtTheEnd = views.OpenViewNames(); };
  Add("A");
  views.RegisterPopupViewData("A", -1, GameConstants::GAME_STATE_LEVEL);
  views.Open("A", Cached());
  views.SetPopupProcess(GameConstants::GAME_STATE_LEVEL, false);
  views.VirtualMainViewEnter();
  Wait();
  EXPECT_THAT(views.OpenViewNames(), ElementsAre(UIDefine::UILevelView)) << "held while the screen opens";
  Wait(1);
  EXPECT_THAT(openAtTheEnd, ElementsAre(UIDefine::UILevelView));
  EXPECT_THAT(views.OpenViewNames(), ElementsAre(UIDefine::UILevelView, "A"));
}

// A queued window waits behind the store's sheet, the mask that waits for a payment and the popup manager's popups, and
// opens once they are gone; a window that the player opened, even one that the popup manager opens among the windows,
// holds nothing back, and the queued one opens over it.
TEST_F(UIManagerTest, CachedViewsWaitBehindTheSheetTheMaskAndPopupsButNotThePlayersWindows) {
  EnterState(GameConstants::GAME_STATE_LEVEL);
  Add("A");
  views.RegisterPopupViewData("A", -1, GameConstants::GAME_STATE_LEVEL);
  views.SetPopupProcess(GameConstants::GAME_STATE_LEVEL, false);
  struct Case {
    const char* up;
    bool holds;
  };
  for (const Case& c : {Case{UIDefine::UIPretendStoreView, true}, Case{UIDefine::UITopMaskView, true},
                        Case{UIDefine::UITriggerPackRefusePopUpView, true}, Case{UIDefine::UIPureTextPopUpView, true},
                        Case{UIDefine::UIOrderSystemView, false}, Case{UIDefine::UIDiscountShopView, false},
                        Case{UIDefine::UIHabitatView, false}}) {
    SCOPED_TRACE(c.up);
    // Uses the settings of the screen's own row, as a bare config would make all seven cases look
    // alike to the queue.
    StandIn(c.up);
    views.Open(c.up);
    views.Open("A", Cached());
    Wait(1);
    if (c.holds) {
      EXPECT_THAT(views.OpenViewNames(), ElementsAre(c.up));
      views.Close(c.up);
      Wait(1);
      EXPECT_THAT(views.OpenViewNames(), ElementsAre("A"));
    } else {
      // The queued view comes after the player's window in the list, since it opens over it.
      EXPECT_THAT(views.OpenViewNames(), ElementsAre(c.up, "A"));
      views.Close(c.up);
    }
    views.Close("A");
    Wait(1);
    // A window left over here would spoil the cases that follow, so the test stops instead of
    // going on.
    ASSERT_THAT(views.OpenViewNames(), IsEmpty());
  }
}

TEST_F(UIManagerTest, ACountedViewIsHeldOnlyThatOften) {
  // A cache of its own, apart from the manager's, so nothing is opened and only the count is
  // tested: the first request uses it up and the second is refused.
  PopupCache cache;
  cache.RegisterGameLists();
  const auto hold = [&] {
    return cache.Hold(GameConstants::GAME_STATE_ACTIVITYLEVEL, UIDefine::UIActivityCasualRewardView, Cached());
  };
  EXPECT_TRUE(hold());
  EXPECT_FALSE(hold());
}

TEST_F(UIManagerTest, ARewardViewStaysAwayUntilTheShopHasClosedForGood) {
  UIBaseView& reward = StandIn(UIDefine::UIRewardView);
  views.Open(UIDefine::UIRewardView);
  // The shop itself is never opened; its messages alone move the reward view.
  Notify(MSG_UI_VIEW_OPEN, UIDefine::UIShopView_new);
  Notify(MSG_UI_VIEW_HIDE, UIDefine::UIShopView_new);
  Wait(0.2f);
  // The shop is back 0.2 seconds after it hid, so the return of the reward view that was due must
  // be called off. Only the last hiding, with no opening after it, lets the view return within 0.6
  // seconds.
  Notify(MSG_UI_VIEW_OPEN, UIDefine::UIShopView_new);
  Wait(1);
  EXPECT_FALSE(reward.IsOpen());
  Notify(MSG_UI_VIEW_HIDE, UIDefine::UIShopView_new);
  Wait(0.6f);
  EXPECT_TRUE(reward.IsOpen());
}

}  // namespace
}  // namespace fern
