#include "heroes/register_heroes.h"

#include "heroes/views/hud_hero.h"
#include "heroes/views/ui_hero_view.h"
#include "hud/core/hud_kind.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {

void RegisterHeroViews(UIManager& views) {
  views.Register<UIHeroView>(UIDefine::UIHeroView);
  HUDKind::Register<HUDHero>(HUDType::Hero);
}

}  // namespace fern
