#include "gallery/gallery.h"
#include "heroes/views/ui_hero_pop_up_model.h"
#include "heroes/views/ui_hero_popups.h"
#include "heroes/views/ui_hero_view.h"
#include "hud/core/hud_model.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {

namespace {

// The hero panel at the rain owl, whose perch the walk puts on the island.
Ref<UIHeroView> OpenHeroPanel() {
  UIManager& views = UIManager::GetInstance();
  views.Open(UIDefine::UIHeroView);
  return views.GetPanelView<UIHeroView>(UIDefine::UIHeroView);
}

}  // namespace

void AddHeroSamples(Gallery& gallery) {
  // The pets' island's main screen, as it opens over the island.
  gallery.Add(UIDefine::UIPetsEdenView);
  gallery.Add(UIDefine::UIHeroView);
  gallery.Add("UIHeroView.skins", [] {
    if (const Ref<UIHeroView> view = OpenHeroPanel()) view->OnChangePanel(UIHeroView::PanelType::SKIN);
  });
  // The receipts of the perch, none of them handed in yet.
  gallery.Add("UIHeroView.upgrade", [] {
    if (const Ref<UIHeroView> view = OpenHeroPanel()) view->OnShowUpgrade();
  });
  // The popups. No outpost has a plan yet, so the hero behind the fog names none.
  gallery.Add(UIDefine::UIHeroPopUpView, [] { return Ptr<IUIModel>(Make<UIHeroPopUpModel>(1, "")); });
  gallery.Add(UIDefine::UIHeroSkillView, [] {
    const auto model = Make<UIHeroSkillModel>();
    model->TipsIndex = 1;
    return Ptr<IUIModel>(model);
  });
  gallery.Add(UIDefine::UIHeroSkillDisplayView, [] {
    const auto model = Make<UIHeroSkillDisplayModel>();
    model->animationName = "hero_skill_rain";
    return Ptr<IUIModel>(model);
  });
  gallery.Add(UIDefine::UIHeroBuffShowView, [] { return Ptr<IUIModel>(Make<UIHeroBuffShowModel>()); }).seconds = 0.6f;
  // The invitation, as an activity map's button opens it: the rain owl to invite, and room for more heroes.
  gallery.Add(UIDefine::UIActivitySummonHeroView);
  // An upgrade with four minutes left, and a rest of an hour and two minutes.
  gallery.AddHUD(HUDType::Hero, [](HUDModel& model) {
    model.costValue = 8;
    model.progressArgs.currentNum = 240;
    model.progressArgs.progress = 0.4f;
    model.progressArgs.userData_1 = "1";
    model.progressArgs.userData_2 = "61101";
    model.progressArgs.userData_3 = "8388608";
  });
  gallery.AddHUD(
      HUDType::Hero,
      [](HUDModel& model) {
        model.costValue = 30;
        model.progressArgs.currentNum = 3725;
        model.progressArgs.progress = 0.52f;
        model.progressArgs.userData_3 = "4194304";
      },
      "rest");
}

}  // namespace fern
