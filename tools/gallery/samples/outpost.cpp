#include "activities/activity_config.h"
#include "activities/operational_activities.h"
#include "gallery/gallery.h"
#include "outpost/views/ui_entrance_view.h"
#include "platform/widgets/scroll_view.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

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
}

}  // namespace fern
