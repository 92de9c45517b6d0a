/*
 * Shows the player's currencies in one bar and keeps the numbers current. Loading builds a widget
 * for each currency and binds its tap to the presenter; opening subscribes to changes, fills in
 * the counts and picks the widgets for the game state. A change message carries a currency type,
 * which is mapped to a widget and to the store holding the value. When items fly to a widget, the
 * flight is announced first and the next count waits for its duration. Each frame the bar also
 * checks whether it still fits beside the player's panel.
 */
#include "progression/views/ui_hero_coin_bar_view.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "activities/operational_activities.h"
#include "activitylevel/activity_worker_physical_control.h"
#include "ai/energy/messages.h"
#include "ai/energy/physical_proxy.h"
#include "ai/energy/worker_control.h"
#include "ai/energy/worker_physical_control.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/states/game_control.h"
#include "persistence/messages.h"
#include "persistence/player.h"
#include "persistence/player/coin_proxy.h"
#include "platform/draw/camera.h"
#include "platform/draw/particle_system.h"
#include "platform/draw/screen.h"
#include "platform/scene/node.h"
#include "platform/scene/tree_watch.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/rect_layout.h"
#include "progression/messages.h"
#include "progression/views/ui_hero_coin_bar_presenter.h"
#include "tutorial/messages.h"
#include "ui/core/ui_manager.h"
#include "ui/messages.h"
#include "ui/overlays/ui_animation_input.h"

namespace fern {
namespace {

using namespace GameConstants;

constexpr int kLevelActivity = 1;

// By game state: workers, worker energy, activity stamina, level energy, magic, clover, gold, diamonds.
constexpr HeroCoinBarVisible normal_level{false, true, false, true, false, false, true, true};
constexpr HeroCoinBarVisible time_level = normal_level;
constexpr HeroCoinBarVisible heroic{true, true, false, false, true, false, true, true};
constexpr HeroCoinBarVisible pets{false, false, false, false, false, false, true, true};
constexpr HeroCoinBarVisible revonation = pets;
constexpr HeroCoinBarVisible old_activity = pets;
constexpr HeroCoinBarVisible new_activity{false, false, true, false, false, false, true, true};

// Null while there is no player, so callers test it before reading a store.
Player* CurrentPlayer() { return GameServer::GetInstance().player.Get(); }

// The total stays 1 for currencies without an upper limit; those with one fill in both numbers.
struct Shown {
  int value = 0;
  int total = 1;
};

// What a widget shows of a currency, read from its store.
Shown ValueOf(int64_t type, int announced) {
  const Player* player = CurrentPlayer();
  if (!player) return {announced};
  switch (type) {
    case GAMEOBJECT_FIGURE_PHYSICAL_VALUE:
      return {player->physical->Physical(), player->physical->GetMaxPhysicalUpperLimit()};
    case GAMEOBJECT_FIGURE_HEROIC_PHYSICAL_VALUE:
      return {player->workerPhysicalControl->_WorkerPhysical(),
              player->workerPhysicalControl->_WorkerPhysicalUpperLimit()};
    case GAMEOBJECT_FIGURE_HEROIC_ACTIVITY_PHYSICAL_VALUE:
      // The activity's control can be absent even when a player exists; the widget then shows 0 of
      // 0.
      if (!player->activityWorkerPhysicalControl) return {0, 0};
      return {player->activityWorkerPhysicalControl->_WorkerPhysical(),
              player->activityWorkerPhysicalControl->_WorkerPhysicalUpperLimit()};
    // Diamonds show the number handed in, not one read here. In CoinModifyFunc that is the number
    // in the message, and in OnOpen it is the coin store's value, fetched beforehand.
    case GAMEOBJECT_FIGURE_DIAMOND: return {announced};
    default: return {player->coin->CoinValue(type)};
  }
}

}  // namespace

UIHeroCoinBarView::UIHeroCoinBarView() = default;
UIHeroCoinBarView::~UIHeroCoinBarView() = default;

void UIHeroCoinBarView::OnCtor() { presenter = MakePresenter<UIHeroCoinBarPresenter>(); }

// The presenter comes from OnCtor and must exist by now, because each widget's tap is bound to it.
// Everything else in this class uses the widgets made here, mostly without a null check.
void UIHeroCoinBarView::OnLoaded() {
  UIHeroCoinBarPresenter* p = presenter.Get();
  uiWorker = Make<UIWorker>(Child("Panel/Content/Work"), GAMEOBJECT_FIGURE_HEROIC_WORKER_COUNT,
                            Action<>{p, &UIHeroCoinBarPresenter::OnClickWorkerBtn});
  uiWorkerPhy = Make<UIWorkerPhy>(Child("Panel/Content/WorkPhy"), GAMEOBJECT_FIGURE_HEROIC_PHYSICAL_VALUE,
                                  Action<>{p, &UIHeroCoinBarPresenter::OnClickWorkerPhy});
  uiActivityWorkerPhy = Make<UIActivityWorkerPhy>(Child("Panel/Content/ActivityWorkPhy"),
                                                  GAMEOBJECT_FIGURE_HEROIC_ACTIVITY_PHYSICAL_VALUE,
                                                  Action<>{p, &UIHeroCoinBarPresenter::OnClickActivityWorkerPhy});
  uiPhysicalKey = Make<UIPhysicalKey>(Child("Panel/Content/PhysicalKey"), GAMEOBJECT_FIGURE_PHYSICAL_VALUE,
                                      Action<>{p, &UIHeroCoinBarPresenter::OnClickPhysicalKey});
  uiMagic = Make<UICoin>(Child("Panel/Content/Magic"), GAMEOBJECT_FIGURE_HEROIC_MAGIC_VALUE,
                         Action<>{p, &UIHeroCoinBarPresenter::OnClickMagic});
  uiClover = Make<UICoin>(Child("Panel/Content/Clover"), GAMEOBJECT_FIGURE_RENOVATION_CLOVER,
                          Action<>{p, &UIHeroCoinBarPresenter::OnClickClover});
  uiGold = Make<UICoin>(Child("Panel/Content/Gold"), GAMEOBJECT_FIGURE_HEROIC_GOLD_COUNT,
                        Action<>{p, &UIHeroCoinBarPresenter::OnClickGold});
  uiDiamond = Make<UICoin>(Child("Panel/Content/Diamond"), GAMEOBJECT_FIGURE_DIAMOND,
                           Action<>{p, &UIHeroCoinBarPresenter::OnClickDiamond});
  // The casts bring the different widget classes to one pointer type, which a braced list in a
  // range loop needs.
  for (UICoin* coin : {static_cast<UICoin*>(uiWorker.Get()), static_cast<UICoin*>(uiWorkerPhy.Get()),
                       static_cast<UICoin*>(uiActivityWorkerPhy.Get()), static_cast<UICoin*>(uiPhysicalKey.Get()),
                       uiMagic.Get(), uiClover.Get(), uiGold.Get(), uiDiamond.Get()}) {
    SetupParticle(coin->Go());
  }
  presenter->OnViewLoad();
}

void UIHeroCoinBarView::OnOpen(const Ptr<IUIModel>&) {
  whileOpen.Add(MSG_WORKER_CHANGED, {this, &UIHeroCoinBarView::OnWorkerChanged});
  whileOpen.Add(MSG_COIN_MODIFY_VALUE, {this, &UIHeroCoinBarView::CoinModifyFunc});
  whileOpen.Add(MSG_COIN_MODIFY_VALUE_ANIMATION, {this, &UIHeroCoinBarView::CoinModifyAnimation});
  whileOpen.Add(MSG_TUTORIAL_EVENT, {this, &UIHeroCoinBarView::TutorialFunc});
  // Comes before SetComponentsVisible_Default, which in the activity states makes gold and
  // diamonds tappable again after the presenter has set them by feature.
  presenter->OnViewOpen();
  OnWorkerChanged();
  // The worker widget is left out, since its numbers come from the worker control through
  // OnWorkerChanged.
  for (UICoin* coin :
       {static_cast<UICoin*>(uiWorkerPhy.Get()), static_cast<UICoin*>(uiActivityWorkerPhy.Get()),
        static_cast<UICoin*>(uiPhysicalKey.Get()), uiMagic.Get(), uiClover.Get(), uiGold.Get(), uiDiamond.Get()}) {
    const Player* player = CurrentPlayer();
    const int announced = player ? player->coin->CoinValue(coin->type) : 0;
    const Shown shown = ValueOf(coin->type, announced);
    // Set directly, so that opening the bar does not play a count for values that have not just
    // changed.
    SetCount(*coin, shown.value, shown.total, true);
  }
  SetComponentsVisible_Default();
}

void UIHeroCoinBarView::Update(float deltaTime) {
  FitBesideThePlayerPanel();
  uiWorker->Update(deltaTime);
  uiWorkerPhy->Update(deltaTime);
  uiActivityWorkerPhy->Update(deltaTime);
  uiPhysicalKey->Update(deltaTime);
  uiMagic->Update(deltaTime);
  uiClover->Update(deltaTime);
  uiGold->Update(deltaTime);
  uiDiamond->Update(deltaTime);
}

// The bar stands right of the player's panel at the top left, which reaches this far across the screen; where the
// window is too narrow for both, the bar shrinks towards its right end until it fits, whatever widgets the mode shows.
void UIHeroCoinBarView::FitBesideThePlayerPanel() {
  constexpr float kPlayerPanelRight = 640;
  const Ref<platform::Node> content = Child("Panel/Content");
  const Ref<platform::Camera>& camera = UIManager::GetInstance().UICamera();
  if (!content || !camera) return;
  // Fitted already, unless a widget was shown, hidden or resized, the bar moved or the screen changed since.
  if (!fitted.widgets || fitted.widgets->Root() != content)
    fitted.widgets = std::make_unique<platform::TreeWatch>(content);
  const Vec2 screen = platform::Screen::Size();
  const Vec3 cameraAt = camera->GetNode().Position();
  // Runs every frame, so measuring is skipped while everything that affects the result is the
  // same. The camera's position and size are compared as well, because they move the corners on
  // the screen without touching a widget.
  if (fitted.changes == fitted.widgets->Changes() && fitted.screen == screen && fitted.camera == camera &&
      fitted.cameraAt == cameraAt && fitted.cameraSize == camera->orthographicSize) {
    return;
  }
  // Remembered before measuring, so the early return below for a bar with nothing to measure does
  // not make every later frame measure again.
  fitted.changes = fitted.widgets->Changes();
  fitted.screen = screen;
  fitted.camera = camera;
  fitted.cameraAt = cameraAt;
  fitted.cameraSize = camera->orthographicSize;
  // The limits start inverted. If no visible widget has a rectangle, left stays greater than right
  // and the scale is left alone.
  float left = std::numeric_limits<float>::max();
  float right = std::numeric_limits<float>::lowest();
  for (const Ptr<platform::Node>& widget : content->Children()) {
    if (!widget->ActiveSelf()) continue;
    // The icon stands out beyond the left end of its pill.
    for (const Ref<platform::Node>& part : {Ref<platform::Node>(widget), widget->Find("Image")}) {
      const platform::RectLayout* rect = part ? platform::RectLayout::Of(*part) : nullptr;
      if (!rect) continue;
      for (const Vec3 corner : rect->WorldCorners()) {
        const float x = camera->WorldToScreenPoint(corner).x;
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
  }
  const float scale = content->LocalScale().x;
  if (left >= right || scale <= 0) return;
  // Dividing by the current scale gives the width at full size, so measuring an already shrunk bar
  // does not shrink it further. With left 500, right 1900 and scale 1 the width is 1400, and (1900
  // - 640) / 1400 gives 0.9. At 0.9 the left end stands at 640, the width is again 1260 / 0.9 =
  // 1400, and the result stays 0.9.
  const float width = (right - left) / scale;
  // Never above full size: a bar from 900 to 1900 would give 1.26 and is held at 1. Below one half
  // it stops shrinking, even if it then still reaches under the player's panel.
  const float fits = std::clamp((right - kPlayerPanelRight) / width, 0.5f, 1.0f);
  // Tiny differences are rounding from the measurement and not worth another layout change.
  if (std::abs(fits - scale) > 0.001f) content->SetLocalScale(Vec3(fits, fits, 1));
}

void UIHeroCoinBarView::OnHide() {
  presenter->OnViewHide();
  uiWorkerPhy->OnHide();
}

void UIHeroCoinBarView::RefreshLocalization() {
  // Can be called before OnLoaded has made the widgets, hence the test.
  if (uiWorkerPhy) uiWorkerPhy->RefreshLocalization();
}

// Visibility is kept on the nodes themselves. CoinModifyAnimation reads the same flag, so a widget
// hidden here gets no flying items, though CoinModifyFunc still updates its count.
void UIHeroCoinBarView::SetComponentsVisible(const HeroCoinBarVisible& visible) const {
  uiWorker->Go()->SetActive(visible.uiWorker);
  uiWorkerPhy->Go()->SetActive(visible.uiWorkerPhy);
  uiActivityWorkerPhy->Go()->SetActive(visible.uiActivityWorkerPhy);
  uiPhysicalKey->Go()->SetActive(visible.uiPhysicalKey);
  uiMagic->Go()->SetActive(visible.uiMagic);
  uiClover->Go()->SetActive(visible.uiClover);
  uiGold->Go()->SetActive(visible.uiGold);
  uiDiamond->Go()->SetActive(visible.uiDiamond);
}

void UIHeroCoinBarView::SetComponentsVisible_Default() {
  // The named states return at once; any other state goes on to the activity sets below.
  switch (GameControl::GetCurrentStateId()) {
    case GAME_STATE_LEVEL: SetComponentsVisible(normal_level); return;
    case GAME_STATE_LEVEL_TIMELIMIT: SetComponentsVisible(time_level); return;
    case GAME_STATE_HEROIC_INSTANCE: SetComponentsVisible(heroic); return;
    case GAME_STATE_PETS_EDEN: SetComponentsVisible(pets); return;
    case GAME_STATE_RENOVATION: SetComponentsVisible(revonation); return;
    default: break;
  }
  const Ptr<OperationalActivities>& activities = GameServer::GetInstance().operationalActivities;
  // Without activities, or with a bundle of another type, the set with activity stamina is used.
  const bool levelActivity = activities && activities->CurActivityBundleType() == kLevelActivity;
  SetComponentsVisible(levelActivity ? old_activity : new_activity);
  // Overrides what the presenter decided on opening: in an activity, gold can be tapped whether or
  // not the shop's feature is open.
  uiGold->SetEnableClick(true);
  uiDiamond->SetEnableClick(true);
}

void UIHeroCoinBarView::ChangePanelLayerToTop() {
  ChangePanelLayer(UIPanelLayer::TopTip);
  ChangeRendererLayer("UIToptipLayer");
}

void UIHeroCoinBarView::ChangePanelLayerToMain() {
  ChangePanelLayer(UIPanelLayer::Main);
  ChangeRendererLayer("UIMainLayer");
}

// Canvases and particle systems each hold a sorting layer of their own, so both have to be moved,
// or the effects would be drawn on a different layer from the widgets they belong to.
void UIHeroCoinBarView::ChangeRendererLayer(std::string_view sortingLayerName) const {
  if (!root) return;
  for (const auto& canvas : root->GetComponentsInChildren<platform::Canvas>(true))
    canvas->SetSortingLayer(sortingLayerName);
  for (const auto& particles : root->GetComponentsInChildren<platform::ParticleSystem>(true))
    particles->SetSortingLayerName(sortingLayerName);
}

void UIHeroCoinBarView::SetGoldBtnActive(bool active, std::string_view tipsKey, std::string_view parameter) {
  uiGold->SetEnableClick(active, tipsKey, parameter);
}

void UIHeroCoinBarView::SetWorkerBtnActive(bool active, std::string_view tipsKey, std::string_view parameter) {
  uiWorker->SetEnableClick(active, tipsKey, parameter);
}

void UIHeroCoinBarView::SetPhyBtnActive(bool active, std::string_view tipsKey, std::string_view parameter) {
  uiWorkerPhy->SetEnableClick(active, tipsKey, parameter);
}

void UIHeroCoinBarView::SetActivityPhyBtnActive(bool active, std::string_view tipsKey, std::string_view parameter) {
  uiActivityWorkerPhy->SetEnableClick(active, tipsKey, parameter);
}

void UIHeroCoinBarView::SetDiamondBtnActive(bool active, std::string_view tipsKey, std::string_view parameter) {
  uiDiamond->SetEnableClick(active, tipsKey, parameter);
}

void UIHeroCoinBarView::SetCount(UICoin& coin, int current, int total, bool directly) {
  UIAnimationInfo info{.target = current, .total = total};
  // Reading the flag also clears it, so one announced flight delays one count. Later counts carry
  // no wait until PlayAnimation sets the flag again.
  if (std::exchange(coin.waitAnimation, false)) info.waitTime = coin.animationTime;
  coin.SetTargetCount(info, directly);
}

// Has to run before the count that belongs to the flight, because SetCount picks up the flag and
// the time left here. With 5 items and an answer of 1.2 seconds, the next count waits 1.2 seconds;
// with 0 items the time ends as 0 and the count does not wait.
void UIHeroCoinBarView::PlayAnimation(UICoin& coin, int num, Vec3 screenPosition, const Action<float>& action) {
  coin.waitAnimation = true;
  // Until the fly view answers, a new value waits. Without an answer, or with nothing to fly, it need not.
  coin.animationTime = std::numeric_limits<float>::max();
  // Shared with the callback, which may be kept after this method has returned; a reference to a
  // local would dangle by then.
  const auto answered = std::make_shared<bool>(false);
  UIAnimationInput input;
  input.ItemTemplate = coin.TargetPrefab();
  input.FromScreenPos = screenPosition;
  // The flight is described in screen coordinates, so the widget's world position is converted
  // with the UI camera.
  input.ToScreenPos = UIManager::GetInstance().UICamera()->WorldToScreenPoint(coin.TargetPosition());
  input.Count = num;
  const Ref<UICoin> target(&coin);
  Notify(MSG_COMMON_FLY_ANIMATION, input,
         Action<UIAnimationOutput>{this, [answered, target, action](UIAnimationOutput output) {
                                     *answered = true;
                                     // The widget is tested first, since the answer may arrive
                                     // when it is gone. The caller's action is told the duration
                                     // even then.
                                     if (target) target->animationTime = output.LifeTime;
                                     if (action) action(output.LifeTime);
                                   }});
  // Looks only at an answer given during the Notify call. One that comes later still writes its
  // duration, which matters only if no count has used up the flag by then. Without any answer the
  // caller's action is not run.
  if (!*answered || num <= 0) coin.animationTime = 0;
}

// Workers have no entry, as their count arrives by a message of its own. Both callers ignore types
// that map to null.
UICoin* UIHeroCoinBarView::WidgetOf(int64_t type) const {
  switch (type) {
    case GAMEOBJECT_FIGURE_DIAMOND: return uiDiamond.Get();
    case GAMEOBJECT_FIGURE_PHYSICAL_VALUE: return uiPhysicalKey.Get();
    case GAMEOBJECT_FIGURE_HEROIC_MAGIC_VALUE: return uiMagic.Get();
    case GAMEOBJECT_FIGURE_HEROIC_GOLD_COUNT: return uiGold.Get();
    case GAMEOBJECT_FIGURE_HEROIC_PHYSICAL_VALUE: return uiWorkerPhy.Get();
    case GAMEOBJECT_FIGURE_HEROIC_ACTIVITY_PHYSICAL_VALUE: return uiActivityWorkerPhy.Get();
    case GAMEOBJECT_FIGURE_RENOVATION_CLOVER: return uiClover.Get();
    default: return nullptr;
  }
}

void UIHeroCoinBarView::OnWorkerChanged() const {
  const Player* player = CurrentPlayer();
  if (!player || !player->workerControl) return;
  // The limit is passed along with the count, so a raised maximum shows even when the number of
  // workers is unchanged.
  uiWorker->RefreshWorkerCount(player->workerControl->CurWorkerCount(), player->workerControl->MaxWorkerCount());
  uiWorker->RefreshMoreWorker(player->workerControl->HasExtra());
}

void UIHeroCoinBarView::CoinModifyFunc(int64_t type, int num) {
  UICoin* coin = WidgetOf(type);
  if (!coin) return;
  // The message's number is only a fallback: it is used for diamonds or when there is no player.
  // Other types are read from their store, so the widget shows the total held there.
  const Shown shown = ValueOf(type, num);
  // Level energy is shown at once.
  SetCount(*coin, shown.value, shown.total, type == GAMEOBJECT_FIGURE_PHYSICAL_VALUE);
}

void UIHeroCoinBarView::CoinModifyAnimation(int64_t type, int num, Vec3 screenPosition, const Action<float>& action) {
  UICoin* coin = WidgetOf(type);
  // For a hidden or unknown widget nothing flies, the action is not called and the waiting flag
  // stays unset, so the next count is not held back.
  if (coin && coin->Go()->ActiveSelf()) PlayAnimation(*coin, num, screenPosition, action);
}

// The worker energy widget is the only one with a tutorial arrow here. It receives every tutorial
// id unfiltered, along with whether to show or hide.
void UIHeroCoinBarView::TutorialFunc(int id, bool isShow) const { uiWorkerPhy->SetTutorialArrow(id, isShow); }

}  // namespace fern
