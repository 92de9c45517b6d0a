/*
 * Pops up the icon of a newly opened feature and, once closed, flies it to that feature's button.
 * OnOpen stores the model in the presenter, whose RequestData calls back into ShowItem to pick the
 * icon. Close starts the flight from that same model through MSG_COMMON_FLY_ANIMATION. Landed
 * sends the feature's own message when the flight's time is up, or at once when nobody answers.
 */
#include "tutorial/views/ui_system_open_icon_fly_view.h"

#include "checkin_mail/messages.h"
#include "core/game_server.h"
#include "core/states/game_control.h"
#include "core/time/scheduler.h"
#include "persistence/player.h"
#include "platform/draw/camera.h"
#include "platform/input/input_module.h"
#include "platform/scene/node.h"
#include "tasks/daily/daily_task_control.h"
#include "tasks/messages.h"
#include "tasks/newbie/newbie_task_control.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/messages.h"
#include "ui/overlays/ui_animation_input.h"

namespace fern {

namespace {

using enum Enum_UISystemOpenFlyIcon_Type;

const char* ItemPath(Enum_UISystemOpenFlyIcon_Type type) {
  switch (type) {
    case DailyTask: return "Panel/IconsPanel/Panel/Item_DailyTask";
    case CheckIn: return "Panel/IconsPanel/Panel/Item_CheckIn";
    case NewBie: return "Panel/IconsPanel/Panel/Item_Newbie";
  }
  return "";
}

// Without an interface camera the point comes back unconverted.
Vec3 ToScreen(Vec3 world) {
  const Ref<platform::Camera>& camera = UIManager::GetInstance().UICamera();
  return camera ? camera->WorldToScreenPoint(world) : world;
}

// Where the flight lands: the daily button for both kinds of task, the check-in button on the new homeland.
Vec3 ButtonOf(std::string_view view, std::string_view path) {
  // A view that is not there, or that has no root or no such button, gives the zero vector instead
  // of an error.
  const Ptr<UIBaseView> gate = UIManager::GetInstance().GetPanelView(view);
  const Ref<platform::Node> button = gate && gate->Root() ? gate->TryChild(path) : nullptr;
  return button ? ToScreen(button->Position()) : Vec3(0);
}

void Landed(Enum_UISystemOpenFlyIcon_Type type) {
  if (type == CheckIn) return Notify(MSG_CHECKIN_CHECKSYSTEMOPEN);
  const Ptr<Player>& player = GameServer::GetInstance().player;
  if (!player) return;
  // Read on landing, not when the flight began. Both kinds of task share one button, so either
  // being open is enough: daily closed and newbie open sends true.
  const bool daily = player->dailyTaskControl && player->dailyTaskControl->RunTimeData().isOpen;
  const bool newbie = player->newbieTaskControl && player->newbieTaskControl->IsOpen();
  Notify(MSG_DAILYTASK_NOTIFY_DAILYTASK_REFRESHDAILYTASKICONSHOW, daily ? true : newbie);
}

}  // namespace

// Without a model no item is touched, so the icons stay as they were.
void UISystemOpenIconFlyPresenter::RequestData() {
  if (Model) View().ShowItem(Model->type);
}

void UISystemOpenIconFlyView::OnCtor() { m_presenter = MakePresenter<UISystemOpenIconFlyPresenter>(); }

void UISystemOpenIconFlyView::OnLoaded() {
  SetInteractable("BG", false);
  // GetTemplate hands these out as the source of the flying icon, so the popup itself keeps them
  // out of sight.
  for (const char* flying :
       {"Panel/item_Dailytask_Template", "Panel/item_CheckIn_Template", "Panel/item_Newbie_Template"}) {
    Hide(flying);
  }
}

void UISystemOpenIconFlyView::RefreshLocalization() {
  SetLocalized("Panel/text_Tittle", "新系统开启标题文字101");
  SetLocalized("Panel/text_continueTittle", "提示继续");
  SetLocalized("Panel/IconsPanel/Panel/Item_CheckIn/text_Desc", "英雄副本开启系统名称101");
  SetLocalized("Panel/IconsPanel/Panel/Item_DailyTask/text_Desc", "英雄副本开启系统名称102");
}

// It comes up on its own, perhaps amid the player's quick taps on the map, and takes none of them until they stop.
void UISystemOpenIconFlyView::OnOpen(const Ptr<IUIModel>& args) {
  platform::InputModule::TakeNoTapsYet(Root());
  // BG takes taps only between OnOpenAnimationDone and Close, so each opening starts with it off.
  SetInteractable("BG", false);
  m_presenter->Model = args.As<UISystemOpenIconFlyModel>();
  m_presenter->RequestData();
}

void UISystemOpenIconFlyView::OnOpenAnimationDone() { SetInteractable("BG", true); }

void UISystemOpenIconFlyView::ShowItem(Enum_UISystemOpenFlyIcon_Type type) {
  // Sets all three items, so the icon of an earlier opening goes: CheckIn shows its own item and
  // hides the other two.
  for (const auto kind : {DailyTask, CheckIn, NewBie}) Show(ItemPath(kind), kind == type);
}

Ref<platform::Node> UISystemOpenIconFlyView::GetTemplate(Enum_UISystemOpenFlyIcon_Type type) const {
  switch (type) {
    case DailyTask: return Child("Panel/item_Dailytask_Template");
    case CheckIn: return Child("Panel/item_CheckIn_Template");
    case NewBie: return Child("Panel/item_Newbie_Template");
  }
  return nullptr;
}

Vec3 UISystemOpenIconFlyView::GetPosition(Enum_UISystemOpenFlyIcon_Type type) const {
  const Ref<Node> icon = TryChild(std::string(ItemPath(type)) + "/IconPanel");
  return icon ? ToScreen(icon->Position()) : Vec3(0);
}

Vec3 UISystemOpenIconFlyView::GetEndPos(Enum_UISystemOpenFlyIcon_Type type) const {
  switch (type) {
    case DailyTask:
    case NewBie: return ButtonOf(UIDefine::UIDailyTaskGateView, "Panel/LeftUp/btn_DailyTask");
    case CheckIn:
      // In any other state the homeland's view is not looked up, and the end is the zero vector.
      if (GameControl::GetCurrentStateId() != 13) return Vec3(0);
      return ButtonOf(UIDefine::UIHeroicPlayerLevelView, "Panel/LeftUp/FunctionArea/btn_CheckInGate");
  }
  return Vec3(0);
}

void UISystemOpenIconFlyView::Close() {
  UIBaseView::Close();
  // Still open after the base's Close means that nothing was closed, so no icon may fly.
  if (IsOpen()) return;
  SetInteractable("BG", false);
  FlyTaskIcon();
}

void UISystemOpenIconFlyView::FlyTaskIcon() {
  if (!m_presenter->Model) return;
  const Enum_UISystemOpenFlyIcon_Type type = m_presenter->Model->type;
  UIAnimationInput input;
  input.ItemTemplate = GetTemplate(type);
  input.FromScreenPos = GetPosition(type);
  input.ToScreenPos = GetEndPos(type);
  input.Count = 1;
  // The answer has to come before Notify returns: the callback holds this local by reference, and
  // the fallback below reads it straight after.
  bool answered = false;
  Notify(MSG_COMMON_FLY_ANIMATION, input, {this, [type, &answered](UIAnimationOutput flight) {
                                             // Only the first answer counts, so Landed is
                                             // scheduled once however many come.
                                             if (std::exchange(answered, true)) return;
                                             // LifeTime is in seconds and the delay in
                                             // milliseconds: 1.5 becomes 1500. The action captures
                                             // only the type, by value, so it needs nothing of the
                                             // closed view.
                                             Scheduler::GetInstance().Schedule(
                                                 static_cast<int64_t>(flight.LifeTime * 1000),
                                                 Action<>::Unowned([type] { Landed(type); }),
                                                 TimeType::LocalTimeIngorePause);
                                           }});
  // No fly view to answer: the button shows at once rather than never.
  if (!answered) Landed(type);
}

void UISystemOpenIconFlyView::OnHide() { EndPopupProcess(m_presenter->Model); }

}  // namespace fern
