#include "ai/energy/views/ui_physical_bar.h"

#include "ai/energy/physical_proxy.h"
#include "core/game_server.h"
#include "core/time/time_helper.h"
#include "persistence/player.h"
#include "platform/widgets/text.h"
#include "ranking/level_activity_control.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

constexpr Color kOverCapOutline = Color::FromBytes(255, 246, 223);

void OpenShop() {
  const Ptr<LevelActivityControl>& race = GameServer::GetInstance().player->levelActivityControl;
  if (race && race->ActivityIsStart()) UIManager::GetInstance().Open("UINewLevelActivityShopView");
}

}  // namespace

UIPhysicalBar::UIPhysicalBar(const Ref<Node>& node) : UIElement(node) { OnClick("Bg/btn_Open", &OpenShop); }

void UIPhysicalBar::Update() const {
  const PhysicalProxy& energy = *GameServer::GetInstance().player->physical;
  // Energy over its cap (the spare that a new player starts with, or a reward) reads in green, as on the currency bar.
  const int current = energy.Physical();
  const int cap = energy.GetMaxPhysicalUpperLimit();
  SetText("Bg/text_Progress",
          current > cap ? Format("<color=#309403>{0}</color>/{1}", current, cap) : Format("{0}/{1}", current, cap));
  // The green count takes a light outline, as it would not read on the dark pill with the dark one.
  if (const Ref<platform::Text> label = Get<platform::Text>("Bg/text_Progress")) {
    if (!authoredOutline) authoredOutline = label->GetUnderlay();
    platform::Underlay outline = *authoredOutline;
    if (current > cap) outline.color = kOverCapOutline;
    label->SetUnderlay(outline);
  }
  const int seconds = energy.SecondsLeft();
  Show("TimeBg", seconds > 0);
  if (seconds > 0) SetText("TimeBg/text_Time", TimeHelper::FormatTime(TimeHelper::TimeFomatTypeEnum::NO_HOUR, seconds));
}

}  // namespace fern
