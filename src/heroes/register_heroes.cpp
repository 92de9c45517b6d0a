/*
 * Connects the hero and pet screens to the names they are opened by. One function hands each view
 * class to the UI manager under its UIDefine name and two map widgets to HUDKind under their
 * HUDType. It has to run before any of these is opened.
 */
#include "heroes/register_heroes.h"

#include "heroes/pets/views/hud_pets_backpack.h"
#include "heroes/pets/views/ui_exchange_views.h"
#include "heroes/pets/views/ui_feed_views.h"
#include "heroes/pets/views/ui_pets_back_pack_views.h"
#include "heroes/pets/views/ui_pets_eden_view.h"
#include "heroes/views/hud_hero.h"
#include "heroes/views/ui_activity_summon_hero_view.h"
#include "heroes/views/ui_hero_popups.h"
#include "heroes/views/ui_hero_view.h"
#include "hud/core/hud_kind.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {

void RegisterHeroViews(UIManager& views) {
  // Class and name are paired by hand on each line, so a mismatched pair would bring up the wrong
  // screen. A new hero or pet view needs its own line here.
  views.Register<UIHeroView>(UIDefine::UIHeroView);
  views.Register<UIHeroPopUpView>(UIDefine::UIHeroPopUpView);
  views.Register<UIHeroSkillView>(UIDefine::UIHeroSkillView);
  views.Register<UIHeroSkillDisplayView>(UIDefine::UIHeroSkillDisplayView);
  views.Register<UIHeroBuffShowView>(UIDefine::UIHeroBuffShowView);
  views.Register<UIActivitySummonHeroView>(UIDefine::UIActivitySummonHeroView);
  views.Register<UIPetsEdenView>(UIDefine::UIPetsEdenView);
  views.Register<UIPetsBackPackEntryView>(UIDefine::UIPetsBackPackEntryView);
  views.Register<UIPetsBackPackView>(UIDefine::UIPetsBackPackView);
  views.Register<UIPetsBackpackBuySeatsView>(UIDefine::UIPetsBackpackBuySeatsView);
  views.Register<UIFeedBtnView>(UIDefine::UIFeedBtnView);
  views.Register<UIFeedGiftBtnView>(UIDefine::UIFeedGiftBtnView);
  views.Register<UIFeedIntroduceView>(UIDefine::UIFeedIntroduceView);
  views.Register<UIFeedGiftIntroduceView>(UIDefine::UIFeedGiftIntroduceView);
  views.Register<UIFeedGetGiftView>(UIDefine::UIFeedGetGiftView);
  views.Register<UIExchangeBtnView>(UIDefine::UIExchangeBtnView);
  views.Register<UIExchangeView>(UIDefine::UIExchangeView);
  // Widgets over the map are registered by type in HUDKind, not in the manager passed in.
  HUDKind::Register<HUDHero>(HUDType::Hero);
  HUDKind::Register<HUDPetsBackpack>(HUDType::PetsBackpack);
}

}  // namespace fern
