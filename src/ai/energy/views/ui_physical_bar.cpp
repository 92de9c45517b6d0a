#include "ai/energy/views/ui_physical_bar.h"

#include "ai/energy/physical_proxy.h"
#include "core/game_server.h"
#include "core/time/time_helper.h"
#include "persistence/player.h"
#include "ranking/level_activity_control.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

void OpenShop() {
  const Ptr<LevelActivityControl>& race = GameServer::GetInstance().player->levelActivityControl;
  if (race && race->ActivityIsStart()) UIManager::GetInstance().Open("UINewLevelActivityShopView");
}

}  // namespace

UIPhysicalBar::UIPhysicalBar(const Ref<Node>& node) : UIElement(node) { OnClick("Bg/btn_Open", &OpenShop); }

void UIPhysicalBar::Update() const {
  const PhysicalProxy& energy = *GameServer::GetInstance().player->physical;
  SetText("Bg/text_Progress", Format("{0}/{1}", energy.Physical(), energy.GetMaxPhysicalUpperLimit()));
  const int seconds = energy.SecondsLeft();
  Show("TimeBg", seconds > 0);
  if (seconds > 0) SetText("TimeBg/text_Time", TimeHelper::FormatTime(TimeHelper::TimeFomatTypeEnum::NO_HOUR, seconds));
}

}  // namespace fern
