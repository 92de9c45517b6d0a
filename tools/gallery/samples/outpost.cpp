#include "activities/activity_config.h"
#include "activities/operational_activities.h"
#include "base/format.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "gallery/gallery.h"
#include "outpost/outpost_proxy.h"
#include "outpost/views/ui_entrance_view.h"
#include "outpost/views/ui_selection_level_model.h"
#include "outpost/world_map_control.h"
#include "persistence/player.h"
#include "platform/scene/node.h"
#include "platform/widgets/button.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/scroll_view.h"
#include "progression/level_control.h"
#include "ui/core/ui_base_view.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/core/ui_model.h"

namespace fern {

namespace {

Ptr<ActivityBundle> Running(int id, int levelId) {
  const Ptr<ActivityBundle> bundle = Make<ActivityBundle>();
  bundle->ActivityState = ActivityState::START;
  bundle->ActivityInfo = Make<ActivityInfo>();
  bundle->ActivityInfo->Id = id;
  bundle->ActivityInfo->LevelId = levelId;
  return bundle;
}

}  // namespace

void AddOutpostSamples(Gallery& gallery) {
  gallery.Add(UIDefine::UIEntranceView);
  // A new player's: the home maps alone, in the middle of the window.
  gallery.Add("UIEntranceView.homeOnly", [] {
    UIManager& views = UIManager::GetInstance();
    views.Open(UIDefine::UIEntranceView);
    views.GetPanelView<UIEntranceView>(UIDefine::UIEntranceView)
        ->RefreshActivityItems({}, UIEntranceView::CurrentLevelID());
  });
  // Two activities, whose levels have no chooser rows, with maps of their own beside the home cards.
  gallery.Add("UIEntranceView.activities", [] {
    UIManager& views = UIManager::GetInstance();
    views.Open(UIDefine::UIEntranceView);
    const Ref<UIEntranceView> view = views.GetPanelView<UIEntranceView>(UIDefine::UIEntranceView);
    view->RefreshActivityItems({Running(501, 9101), Running(502, 9102)}, UIEntranceView::CurrentLevelID());
    // They lie beyond the home cards: the list is shown scrolled to its end.
    view->Get<platform::ScrollView>("Panel/CardPanel/Scroll View/Viewport")->SetHorizontalPosition(1);
  });
  gallery.Add(UIDefine::UIEntranceUnlockExplainView);
  // Opened from the home decoration's locked card.
  gallery.Add("UIEntranceUnlockExplainView.decoration",
              [] { return Make<UILevelModel>(GameConstants::RenovationLevelID); });

  // The first outpost's screen, its popups and its level selection, and the world map from the homeland.
  gallery.Add(UIDefine::UIOutpostView, [] {
    if (const Ptr<OutpostProxy> outposts = PlayerHelper::outpost()) outposts->currOutpostId = 1;
    UIManager::GetInstance().Open(UIDefine::UIOutpostView, Make<UILevelModel>(1));
    UIManager::GetInstance().GetPanelView(UIDefine::UIOutpostView)->Show("Panel/Middle");
  });
  gallery.Add(UIDefine::UIOutpostTaskMsgView, [] { return Make<UILevelModel>(1); });
  // A level chosen from the camp's tasks: its card lies over the tasks' window, whose close gives way to the card's.
  gallery.Add("UIOutpostTaskMsgView.level", [] {
    UIManager::GetInstance().Open(UIDefine::UIOutpostTaskMsgView, Make<UILevelModel>(1));
    UIManager::GetInstance().Open(UIDefine::UILevelMsgView, Make<UILevelModel>(201));
  });
  // The levels of a camp task to choose from, in the bubble beside its button, clear of the window's close.
  gallery.Add("UIOutpostTaskMsgView.chooser", [] {
    UIManager& views = UIManager::GetInstance();
    views.Open(UIDefine::UIOutpostTaskMsgView, Make<UILevelModel>(1));
    const Ptr<UIBaseView> tasks = views.GetPanelView(UIDefine::UIOutpostTaskMsgView);
    // Tapped as a player taps it, once the window has sprung open.
    tasks->Root()->Find("Panel")->SetLocalScale(Vec3(1, 1, 1));
    platform::LayOutNow(*tasks->Root());
    tasks->Root()->Find<platform::Button>("Panel/img_Bg/Content/OutpostItem0/btn_SelectionLevel")->Click();
  });
  gallery.Add(UIDefine::UIOutpostStarsProgressView, [] {
    if (const Ptr<OutpostProxy> outposts = PlayerHelper::outpost()) outposts->ChapterData(1)->step = 1;
    return Make<UILevelModel>(1);
  });
  // A level's goal.
  gallery.Add(UIDefine::UILevelconditionAndOutpostTaskView, [] {
    GameConstants::isFromOutpostTaskMsgView = false;
    return Make<UILevelModel>(201);
  });
  // Stars won in the first level; the prizes are ready to be taken.
  gallery
      .Add(UIDefine::UISelectionLevelView,
           [] {
             GameServer::GetInstance().player->levelControl->RecordPass(100, 3, 100, 30);
             if (const Ptr<OutpostProxy> outposts = PlayerHelper::outpost()) {
               for (const Ptr<UIOutpostRewardData>& slot : *outposts->RewardDatas(1)) {
                 slot->stuta = 0;
                 slot->timerStamp = 0;
               }
             }
             return Make<UISelectionLevelModel>(1, true);
           })
      .seconds = 3;
  // The first two outposts entered: the first one's prizes cool down, the second one's are ready; the third is open
  // but not yet entered.
  gallery
      .Add(UIDefine::UIWorldMapView,
           [] {
             if (const Ptr<OutpostProxy> outposts = PlayerHelper::outpost()) {
               for (int outpost = 1; outpost <= 3; ++outpost) {
                 outposts->ChapterData(outpost)->statu = 1;
                 outposts->ChapterData(outpost)->IsEnteredOutpost = outpost < 3;
               }
               for (const Ptr<UIOutpostRewardData>& slot : *outposts->RewardDatas(2)) {
                 slot->stuta = 0;
                 slot->timerStamp = 0;
               }
             }
             return Make<UIWorldMapModel>(9999, 3);
           })
      .seconds = 1;
  // The first outpost's stars shown while its chest cools down: they stand clear of the timer and the Watch button.
  gallery
      .Add("UIWorldMapView.stars",
           [] {
             if (const Ptr<OutpostProxy> outposts = PlayerHelper::outpost()) {
               outposts->ChapterData(1)->statu = 1;
               outposts->ChapterData(1)->IsEnteredOutpost = true;
             }
             UIManager& views = UIManager::GetInstance();
             views.Open(UIDefine::UIWorldMapView, Make<UIWorldMapModel>(9999, 3));
             views.GetPanelView(UIDefine::UIWorldMapView)
                 ->Show("Panel/Scroll View/Viewport/Content/OutPostReward_0/BG/ProgressBar/PragressPanel");
           })
      .seconds = 1;
  // The first two outposts entered, the first one's chest cooling down: the second one's part stands clear of the
  // first one's timer and Watch button.
  gallery
      .Add("UIWorldMapView.cooling",
           [] {
             if (const Ptr<OutpostProxy> outposts = PlayerHelper::outpost()) {
               for (int outpost = 1; outpost <= 2; ++outpost) {
                 outposts->ChapterData(outpost)->statu = 1;
                 outposts->ChapterData(outpost)->IsEnteredOutpost = true;
               }
             }
             return Make<UIWorldMapModel>(9999, 3);
           })
      .seconds = 1;
  // The first two outposts' stars while their chests wait for them: each beside its chest, clear of the places round
  // it and of the other chest.
  gallery
      .Add("UIWorldMapView.stars_waiting",
           [] {
             if (const Ptr<OutpostProxy> outposts = PlayerHelper::outpost()) {
               for (int outpost = 1; outpost <= 2; ++outpost) {
                 outposts->ChapterData(outpost)->statu = 1;
                 outposts->ChapterData(outpost)->IsEnteredOutpost = true;
                 for (const Ptr<UIOutpostRewardData>& slot : *outposts->RewardDatas(outpost)) {
                   slot->stuta = 0;
                   slot->timerStamp = 0;
                 }
               }
             }
             UIManager& views = UIManager::GetInstance();
             views.Open(UIDefine::UIWorldMapView, Make<UIWorldMapModel>(9999, 3));
             const Ptr<UIBaseView> map = views.GetPanelView(UIDefine::UIWorldMapView);
             for (const char* panel : {"OutPostReward_0", "OutPostReward_1"}) {
               map->Show(Format("Panel/Scroll View/Viewport/Content/{0}/BG/ProgressBar/PragressPanel", panel));
             }
           })
      .seconds = 1;
}

}  // namespace fern
