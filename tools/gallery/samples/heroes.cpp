#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/messages.h"
#include "gallery/gallery.h"
#include "heroes/pets/pet_back_pack_proxy.h"
#include "heroes/pets/views/ui_pets_back_pack_views.h"
#include "heroes/views/ui_hero_pop_up_model.h"
#include "heroes/views/ui_hero_popups.h"
#include "heroes/views/ui_hero_view.h"
#include "hud/core/hud_model.h"
#include "packs/system_shop_proxy.h"
#include "packs/system_shop_trigger_pack.h"
#include "persistence/player.h"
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

// The walk stands on the new homeland, whose buttons show the packs offered there; on the pets' island the new
// homeland's trigger packs do not show, so those that the main screen's sample set going are put away first.
void LeaveTheHomelandsTriggerPacks() {
  SystemShop_TriggerPack& triggered = *GameServer::GetInstance().player->systemShopProxy->systemShop_TriggerPack;
  for (const int pack : triggered.GetShowingPackIds(GameConstants::HeroicInstanceLevelID)) {
    triggered.BuyTriggerPackOnceTime(pack);
  }
}

}  // namespace

void AddHeroSamples(Gallery& gallery) {
  // The pets' island's main screen, as it opens over the island.
  gallery.Add(UIDefine::UIPetsEdenView, [] {
    LeaveTheHomelandsTriggerPacks();
    UIManager::GetInstance().Open(UIDefine::UIPetsEdenView);
  });
  // Its heads-up together: the corner buttons, the backpack's, the food's and the gift's, which must not overlap.
  gallery.Add("UIPetsEdenView.headsUp", [] {
    LeaveTheHomelandsTriggerPacks();
    PetBackPackController::_backpackOpen = true;
    UIManager& views = UIManager::GetInstance();
    views.Open(UIDefine::UIPetsEdenView);
    views.Open(UIDefine::UIHeroCoinBarView);
    views.Open(UIDefine::UIPetsBackPackEntryView);
    views.Open(UIDefine::UIFeedBtnView);
    views.Open(UIDefine::UIFeedGiftBtnView);
    Notify(MSG_SYSTEM_OPEN, 211, int64_t(0));
    Notify(MSG_SYSTEM_OPEN, 212, int64_t(0));
  });
  gallery.Add(UIDefine::UIPetsBackPackEntryView, [] {
    PetBackPackController::_backpackOpen = true;
    UIManager::GetInstance().Open(UIDefine::UIPetsBackPackEntryView);
    Notify(MSG_SYSTEM_OPEN, 212, int64_t(0));
  });
  // The entry button's tip after a store.
  gallery.Add("UIPetsBackPackEntryView.stored", [] {
    PetBackPackController::_backpackOpen = true;
    UIManager& views = UIManager::GetInstance();
    views.Open(UIDefine::UIPetsBackPackEntryView);
    Notify(MSG_SYSTEM_OPEN, 212, int64_t(0));
    views.GetPanelView<UIPetsBackPackEntryView>(UIDefine::UIPetsBackPackEntryView)
        ->Presenter()
        .Play(UIPetsBackPackEntryPresenter::BackPackAnimationType::Complete);
  });
  // The window with nothing stored yet: both lists are empty.
  gallery.Add(UIDefine::UIPetsBackPackView);
  gallery.Add(UIDefine::UIPetsBackpackBuySeatsView);
  gallery.AddHUD(HUDType::PetsBackpack);
  gallery.Add(UIDefine::UIFeedBtnView, [] {
    UIManager::GetInstance().Open(UIDefine::UIFeedBtnView);
    Notify(MSG_SYSTEM_OPEN, 211, int64_t(0));
  });
  gallery.Add(UIDefine::UIFeedGiftBtnView, [] {
    UIManager::GetInstance().Open(UIDefine::UIFeedGiftBtnView);
    Notify(MSG_SYSTEM_OPEN, 211, int64_t(0));
  });
  gallery.Add(UIDefine::UIFeedIntroduceView);
  gallery.Add(UIDefine::UIFeedGiftIntroduceView);
  gallery.Add(UIDefine::UIFeedGetGiftView);
  gallery.Add(UIDefine::UIExchangeBtnView, [] {
    UIManager::GetInstance().Open(UIDefine::UIExchangeBtnView);
    Notify(MSG_SYSTEM_OPEN, 213, int64_t(0));
  });
  // The exchange where the player holds no pet that may be traded: both lists explain themselves.
  gallery.Add(UIDefine::UIExchangeView);
  gallery.Add(UIDefine::UIHeroView);
  gallery.Add("UIHeroView.skins", [] {
    if (const Ref<UIHeroView> view = OpenHeroPanel()) view->OnChangePanel(UIHeroView::PanelType::SKIN);
  });
  // The receipts of the perch, none of them handed in yet.
  gallery.Add("UIHeroView.upgrade", [] {
    if (const Ref<UIHeroView> view = OpenHeroPanel()) view->OnShowUpgrade();
  });
  // The popups. No outpost has a plan yet, so the hero behind the fog names none.
  // The hero behind the fog of a plot that the first outpost plan frees.
  gallery.Add(UIDefine::UIHeroPopUpView, [] { return Ptr<IUIModel>(Make<UIHeroPopUpModel>(101, "")); });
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
