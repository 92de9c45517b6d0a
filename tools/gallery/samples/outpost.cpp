#include "activities/activity_config.h"
#include "activities/operational_activities.h"
#include "gallery/gallery.h"
#include "outpost/outpost_proxy.h"
#include "outpost/views/ui_entrance_view.h"
#include "outpost/views/ui_selection_level_model.h"
#include "outpost/world_map_control.h"
#include "persistence/player.h"
#include "platform/widgets/scroll_view.h"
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
  // Two activities, whose levels have no chooser rows, with maps of their own beside the home cards.
  gallery.Add("UIEntranceView.activities", [] {
    UIManager& views = UIManager::GetInstance();
    views.Open(UIDefine::UIEntranceView);
    const Ref<UIEntranceView> view = views.GetPanelView<UIEntranceView>(UIDefine::UIEntranceView);
    view->RefreshActivityItems({Running(501, 9001), Running(502, 9002)}, UIEntranceView::CurrentLevelID());
    // They lie beyond the home cards: the list is shown scrolled to its end.
    view->Get<platform::ScrollView>("Panel/CardPanel/Scroll View/Viewport")->SetHorizontalPosition(1);
  });
  gallery.Add(UIDefine::UIEntranceUnlockExplainView);

  // The first outpost's screen, its popups and its level selection, and the world map from the homeland.
  gallery.Add(UIDefine::UIOutpostView, [] {
    if (const Ptr<OutpostProxy> outposts = PlayerHelper::outpost()) outposts->currOutpostId = 1;
    UIManager::GetInstance().Open(UIDefine::UIOutpostView, Make<UILevelModel>(1));
    UIManager::GetInstance().GetPanelView(UIDefine::UIOutpostView)->Show("Panel/Middle");
  });
  gallery.Add(UIDefine::UIOutpostTaskMsgView, [] { return Make<UILevelModel>(1); });
  gallery.Add(UIDefine::UIOutpostStarsProgressView, [] {
    if (const Ptr<OutpostProxy> outposts = PlayerHelper::outpost()) outposts->ChapterData(1)->step = 1;
    return Make<UILevelModel>(1);
  });
  gallery.Add(UIDefine::UISelectionLevelView, [] { return Make<UISelectionLevelModel>(1, true); }).seconds = 1;
  gallery.Add(UIDefine::UIWorldMapView, [] { return Make<UIWorldMapModel>(9999, 3); }).seconds = 1;
}

}  // namespace fern
