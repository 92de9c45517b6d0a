/*
 * Fills the reward popup, plays its opening animation and hands out what it shows. Opening stores
 * the model, and the presenter then fills the item list and starts the animation with crediting as
 * its done action; hiding credits without the coin flight if that has not happened yet, then
 * releases the model. The view and the presenter each keep a one-shot flag, so a late or repeated
 * animation event changes nothing. Rewards and list items share one index, which is how a reward
 * finds the place its flight starts from.
 */
#include "homeland/renovation/views/ui_renovation_task_reward_view.h"

#include "ads_analytics/obtain_path.h"
#include "base/format.h"
#include "config/table_datas.h"
#include "core/sound/sound_manager.h"
#include "persistence/player/coin_helper.h"
#include "platform/draw/camera.h"
#include "platform/draw/particle_system.h"
#include "platform/input/input_module.h"
#include "platform/motion/clip_player.h"
#include "platform/scene/node.h"
#include "platform/widgets/text.h"
#include "progression/messages.h"
#include "progression/views/ui_reward_view_model.h"
#include "shop/messages.h"
#include "shop/shop_bubble_data.h"
#include "ui/core/ui_manager.h"
#include "ui/messages.h"
#include "ui/motion/animation_event_listener.h"
#include "ui/widgets/photo_text_helper.h"

namespace fern {
namespace {

constexpr char kItems[] = "Panel/RewardPanel/item";
constexpr char kDefaultAnimation[] = "UI_Open";

// World position to screen position through the UI camera; with no camera the world position comes
// back unchanged.
Vec3 ScreenOf(Vec3 world) {
  const Ref<platform::Camera>& camera = UIManager::GetInstance().UICamera();
  return camera ? camera->WorldToScreenPoint(world) : world;
}

}  // namespace

void UIRenovationTaskRewardPresenter::RequestData() {
  // Must be reset before the animation starts: if the clip is missing, the done action runs inside
  // PlayerAnimarion and credits there and then. The items are filled first for the same reason, as
  // crediting reads their positions.
  credited = false;
  View().SetRewardInfo(model->rewardDatas);
  View().PlayerAnimarion(model->animationName.empty() ? kDefaultAnimation : model->animationName, model->soundName,
                         {this, [this] {
                            if (model) SendReward(true);
                          }});
}

// Currencies go to the player at once, and articles to the shop bubbles of their map.
void UIRenovationTaskRewardPresenter::SendReward(bool fly) {
  // The flag is set before anything is paid, so a call that comes back in through one of the
  // notifications below pays nothing twice.
  if (!model || std::exchange(credited, true)) return;
  // A reference of its own keeps the model alive to the end of the loop, even if a handler closes
  // the popup and Release empties the member.
  const Ptr<UIRewardViewModel> paying = model;
  UIRenovationTaskRewardView& view = View();
  for (int index = 0; index < static_cast<int>(paying->rewardDatas.size()); ++index) {
    const RewardData& reward = paying->rewardDatas[index];
    if (!reward.Gives()) continue;
    const Vec3 from = view.GetPosition(index);
    if (TableDatas::HasTokenID(reward.rewardId)) {
      if (fly) {
        Notify(MSG_COIN_MODIFY_VALUE_ANIMATION, int64_t{reward.rewardId}, reward.rewardNum, ScreenOf(from),
               Action<float>());
      }
      CoinHelper::OperationNumber(reward.rewardId, reward.rewardNum, MonitorOperation::Plus,
                                  static_cast<BI::ObtainPath>(paying->path));
    } else {
      // A zero endPos in the model counts as unset, and the popup's own end node is used instead.
      const Vec3 end = paying->endPos != Vec3(0) ? paying->endPos : view.GetEndPos();
      Notify(MSG_SHOP_BUBBLE, UIShopBubbleType::SPRITE, reward.rewardId, int64_t{-1}, reward.rewardNum,
             reward.tolevelId, end, from);
    }
  }
  paying->onRewardSent();
}

void UIRenovationTaskRewardPresenter::Release() {
  // The member is emptied before the close action runs, so a second Release finds null and the
  // action runs once per opening.
  const Ptr<UIRewardViewModel> closing = std::exchange(model, nullptr);
  if (!closing) return;
  if (closing->isNeedSendReward) Notify(MSG_SHOP_BUBBLE_END);
  closing->onCloseRewardView();
}

void UIRenovationTaskRewardView::OnCtor() { presenter = MakePresenter<UIRenovationTaskRewardPresenter>(); }

void UIRenovationTaskRewardView::OnLoaded() {
  items.Bind(Child(kItems));
  if (const Ref<AnimationEventListener> listener = Root()->GetComponent<AnimationEventListener>()) {
    listener->OnAnimationDoneCB = {this, &UIRenovationTaskRewardView::OnAnimationEnded};
    listener->OnCustomAnimationDoneCB = {
        this, [this](const std::string&) {
          if (const auto particles = SetupParticle(TryChild("Panel/GiftPanel/ui_TaskReward_01"))) {
            particles->Play();
          }
        }};
  }
}

void UIRenovationTaskRewardView::RefreshLocalization() {
  SetLocalized("Panel/img_continue/text_continue", "提示继续");
  SetLocalized("Panel/text_RewardTittle", "家装任务奖励");
}

// It comes up on its own, perhaps amid the player's quick taps on the map, and takes none of them until they stop.
void UIRenovationTaskRewardView::OnOpen(const Ptr<IUIModel>& args) {
  platform::InputModule::TakeNoTapsYet(Root());
  // Without a reward model nothing is requested, and SendReward and Release later return at their
  // null checks.
  presenter->model = args.As<UIRewardViewModel>();
  if (presenter->model) presenter->RequestData();
}

void UIRenovationTaskRewardView::SetRewardInfo(const std::vector<RewardData>& rewards) {
  items.Resize(static_cast<int>(rewards.size()));
  for (int index = 0; index < static_cast<int>(rewards.size()); ++index) {
    SetItemInfo(index, rewards[index].rewardId, rewards[index].rewardNum);
  }
}

void UIRenovationTaskRewardView::SetItemInfo(int index, int rewardId, int rewardNum) {
  UIElement& item = items[index];
  // An id or a count of -1 marks an empty slot. Its item is hidden rather than removed, so the
  // later rewards keep the index that GetPosition is asked for.
  const bool shown = rewardId != -1 && rewardNum != -1;
  item.Root()->SetActive(shown);
  if (!shown) return;
  item.SetItem("icon", rewardId, rewardId);
  PhotoTextHelper::SetNumAndLevelText(item.Get<platform::Text>("text_Num"), Format("x{0}", rewardNum));
}

// The background waits for the end of the animation, so that no tap closes the popup before its rewards are in.
void UIRenovationTaskRewardView::PlayerAnimarion(const std::string& animationName, const std::string& soundName,
                                                 const Action<>& done) {
  SetInteractable("BG", false);
  animationDone = done;
  // Set before the clip is looked up, because OnAnimationEnded ignores a call that comes while
  // nothing is awaited.
  waitingForAnimation = true;
  if (!soundName.empty()) SoundManager::GetInstance().PlayOneshotSound(soundName);
  const Ref<platform::ClipPlayer> clips = Root()->GetComponent<platform::ClipPlayer>();
  if (clips && clips->HasClip(animationName)) {
    PlayCustomAnimation(animationName);
  } else {
    // Without such a clip no end event would arrive, so the end is reported at once; otherwise the
    // background would stay untappable.
    OnAnimationEnded();
  }
}

void UIRenovationTaskRewardView::OnAnimationEnded() {
  if (!std::exchange(waitingForAnimation, false)) return;
  SetInteractable("BG", true);
  // Taken out of the member before it runs, so the action is spent even if it closes the popup or
  // starts another animation.
  if (const Action<> done = std::exchange(animationDone, {})) done();
}

// However the popup goes, what it shows is credited: a popup that every view's closing takes away credits too.
void UIRenovationTaskRewardView::OnHide() {
  // Waiting ends first, so an event arriving during the closing cannot credit with a flight.
  // Crediting needs the model and therefore comes before Release, which clears it.
  waitingForAnimation = false;
  animationDone = {};
  presenter->SendReward(false);
  const Ptr<UIRewardViewModel> model = presenter->model;
  EndPopupProcess(model);
  presenter->Release();
}

Vec3 UIRenovationTaskRewardView::GetPosition(int index) const {
  return index < items.Count() ? items[index].Root()->Position() : Vec3(0);
}

Vec3 UIRenovationTaskRewardView::GetEndPos() const {
  const Ref<platform::Node> end = TryChild("Panel/endPos");
  return end ? end->Position() : Vec3(0);
}

}  // namespace fern
