#include "core/bus/game_notifycation.h"
#include "core/messages.h"
#include "gallery/gallery.h"
#include "hud/core/hud_type.h"
#include "merge/views/ui_delete_article_views.h"
#include "ui/core/ui_manager.h"

namespace fern {

void AddDropSamples(Gallery& gallery) {
  // The shovel, once its feature has opened; its question over a tulip; and what it does.
  gallery.Add("UIDeleteArticleGateView", [] {
    UIManager::GetInstance().Open(UIDefine::UIDeleteArticleGateView);
    Notify(MSG_SYSTEM_OPEN, 209, int64_t{0});
  });
  gallery.Add(UIDefine::UIDeleteArticleConfirmView, [] { return Make<UIDeleteArticleConfirmModel>(20104); });
  gallery.Add(UIDefine::UIDeleteArticleIntroduceView);
  // Two seconds of eight gone before the goddess's next drop.
  gallery.AddHUD(HUDType::TimeDrop, [](HUDModel& model) { model.progressArgs = ProgressArgs(6, 8, -1); });
  // A tap would give 25 gold.
  gallery.AddHUD(HUDType::ClickDropPupupConfirm, [](HUDModel& model) {
    model.long_1 = 1000;
    model.int_1 = 25;
  });
}

}  // namespace fern
