/*
 * Draws a strip of buttons, one gate per activity, each of which shows its time left and progress
 * and opens the window that fits its type and phase. Update makes gates for new activity bundles,
 * refreshes them, hides slots without a visible gate and lays out the rest. A gate shares its
 * bundle with OperationalActivities, so it sees a new phase or time by reading it each frame,
 * while points arrive by message. Hiding the view releases the gates, and later updates build them
 * again from the bundles.
 */
#include "activities/views/ui_activity_gate_view.h"

#include <algorithm>

#include "activities/messages.h"
#include "activities/operational_activities.h"
#include "activities/views/ui_activity_model.h"
#include "ads_analytics/bi_event_helper.h"
#include "ads_analytics/bi_types.h"
#include "assets/resource_manager.h"
#include "base/format.h"
#include "base/parse.h"
#include "config/base_config.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/states/game_control.h"
#include "core/time/time_helper.h"
#include "persistence/player.h"
#include "platform/draw/camera.h"
#include "platform/motion/clip_player.h"
#include "platform/scene/node.h"
#include "platform/widgets/rect_layout.h"
#include "ranking/level_activity_control.h"
#include "ranking/score_rank_storage_proxy.h"
#include "tutorial/messages.h"
#include "tutorial/trigger.h"
#include "tutorial/tutorial.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/messages.h"
#include "ui/overlays/ui_animation_input.h"
#include "ui/widgets/ui_arrow_control.h"

namespace fern {
namespace {

using Gate = UIActivityGateView::ActivityGate;
using platform::Node;
using namespace GameConstants;

// The base config row that times the blinking arrow: Parameter3 is how long it stays shown,
// Parameter2 how long it stays hidden.
constexpr int kArrowRow = 545;
// The clip a gate plays when icons flown to it have landed.
constexpr char kLanded[] = "UI_Gate_rank";
// Caps the icons of one flight: 4 points send 4 icons, 20 points send 6.
constexpr int kMostFlying = 6;

OperationalActivities* Activities() { return GameServer::GetInstance().operationalActivities.Get(); }

bool InTutorial() { return Tutorial::GetInstance().InTutorial(); }

// Null until there is a player, so each caller needs something to show without rankings.
ScoreRankStorageProxy* Rankings() {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  return player ? player->scoreRankStorageProxy.Get() : nullptr;
}

void OpenWindow(std::string_view view, const Ptr<ActivityBundle>& bundle) {
  const Ptr<UIActivityModel> model = Make<UIActivityModel>();
  model->activityBundle = bundle;
  UIManager::GetInstance().Open(view, model);
}

// The stages' scores of a list, for the progress of a gate.
template <class List>
std::vector<int> Scores(const List* list) {
  // A missing list gives no scores, which the progress code shows as a full bar with 0 / 0.
  std::vector<int> scores;
  if (list) {
    for (const auto& item : list->items) scores.push_back(item->Score);
  }
  return scores;
}

// Progress within the current stage: the points since the last one reached, of those the next one needs.
void StageProgress(const Gate& gate, const std::vector<int>& scores, int points,
                   const std::function<void(float, int, int)>& show) {
  // Expects the scores in ascending order. With stages 10, 30 and 60, 35 points give previous 30
  // and next 60, shown as 5 / 30. Exactly 30 points count as reached and show 0 / 30.
  int previous = 0;
  std::optional<int> next;
  for (int score : scores) {
    if (points >= score) previous = score;
    if (!next && points < score) next = score;
  }
  if (next) {
    const int span = *next - previous;
    show(span > 0 ? std::clamp(static_cast<float>(points - previous) / span, 0.f, 1.f) : 1.f, points - previous, span);
    return;
  }
  // Past the last stage the bar stays full and shows that stage's own span: 30 / 30 for stages 10,
  // 30 and 60, or 10 / 10 for a single stage of 10.
  const int last = scores.empty() ? 0 : scores.back() - (scores.size() > 1 ? scores[scores.size() - 2] : 0);
  show(1, last, last);
  (void)gate;
}

// Also the base of the rank, casual and order gates, which replace how progress is shown and what
// a tap opens. Its own progress is the whole score against the next stage's total: with stages 10,
// 30 and 60, a score of 35 shows 35 / 60, where StageProgress would show 5 / 30.
class ActivityGateLevel : public Gate {
 public:
  using Gate::Gate;
  void Init() override {
    Gate::Init();
    if (!activityBundle->ActivityInfo || !activityBundle->ActivityData) return;
    // Draws the saved score without a flight. The call is virtual, so a derived gate draws its own
    // form of progress here.
    RefreshPoint(activityBundle->ActivityInfo->Id, 0, Vec3(0), false);
    ShowPointIcon();
  }
  void RefreshPoint(int activityId, int points, Vec3 screen, bool animate) override {
    if (!Own(activityId)) return;
    // The score comes from the record, and `points` only sets how many icons fly. The record must
    // therefore be updated before the message is sent, or the gate shows the old score.
    const int score = activityBundle->ActivityData->activityScore;
    const std::vector<int> scores = Scores(activityBundle->ActivityInfo->PointInfo());
    const auto next = std::ranges::find_if(scores, [&](int stage) { return score < stage; });
    // A stage whose score is exactly met is passed, so the goal moves on to the one after it.
    if (next != scores.end()) {
      ShowProgress(std::clamp(static_cast<float>(score) / *next, 0.f, 1.f), score, *next);
    } else {
      const int last = scores.empty() ? 0 : scores.back();
      ShowProgress(1, last, last);
    }
    if (animate) Fly(points, screen);
  }
  void OnClick() override {
    if (InTutorial()) return;
    // In the waiting and closed phases a tap opens nothing.
    switch (activityBundle->ActivityState) {
      case ActivityState::PRE: return OpenWindow(UIDefine::UIActivityPreView, activityBundle);
      case ActivityState::START: return OpenWindow(UIDefine::UIActivityStartView, activityBundle);
      case ActivityState::REWARD: return OpenWindow(UIDefine::UIActivityRewardView, activityBundle);
      default: return;
    }
  }

 protected:
  void ShowPointIcon() const {
    const ActivityInfo& info = *activityBundle->ActivityInfo;
    // This node is also the template that Fly hands to the animation, so the sprite set here is
    // the one for the flying icons too.
    if (TryChild("Btn/Prefab") && !info.PointIcon.empty()) SetSprite("Btn/Prefab", info.PointIcon);
  }
};

class ActivityGateRank : public ActivityGateLevel {
 public:
  using ActivityGateLevel::ActivityGateLevel;
  void RefreshPoint(int activityId, int points, Vec3 screen, bool animate) override {
    if (!Own(activityId)) return;
    SetText("Btn/Points/Text", activityBundle->ActivityData->activityScore);
    ScoreRankStorageProxy* rankings = Rankings();
    // Without rankings the gate shows 50 as the rank.
    SetText("Btn/RankText", rankings ? rankings->ScoreRank(activityId) : 50);
    if (animate) Fly(points, screen);
  }
  // Unlike the level gate, it opens the same window whatever the phase.
  void OnClick() override {
    if (InTutorial()) return;
    OpenWindow(UIDefine::UIScoreRankView, activityBundle);
  }
};

class ActivityGateBuff : public Gate {
 public:
  using Gate::Gate;
  void OnClick() override {
    const ActivityState state = activityBundle->ActivityState;
    // One window serves all three visible phases, so it has to tell them apart by the bundle it is
    // given.
    if (state == ActivityState::PRE || state == ActivityState::START || state == ActivityState::REWARD)
      OpenWindow(UIDefine::UIActivityBuffStartView, activityBundle);
  }
};

class ActivityGateCasual : public ActivityGateLevel {
 public:
  using ActivityGateLevel::ActivityGateLevel;
  void Init() override {
    ActivityGateLevel::Init();
    if (!activityBundle->ActivityInfo || !activityBundle->ActivityData) return;
    const int level = activityBundle->ActivityInfo->LevelId;
    // On these two levels the arrow is not switched on, even before the first play. Elsewhere
    // firstPlay is read as the gate is made, so a later change of the record does not by itself
    // stop the arrow.
    if (level != PetsEdenLevelID && level != HeroicInstanceLevelID)
      SetArrowEnable(activityBundle->ActivityData->firstPlay);
  }
  void RefreshPoint(int activityId, int points, Vec3 screen, bool animate) override {
    if (!Own(activityId)) return;
    StageProgress(*this, Scores(activityBundle->ActivityInfo->PointInfo()), activityBundle->ActivityData->activityScore,
                  [this](float fraction, int count, int goal) { ShowProgress(fraction, count, goal); });
    if (animate) Fly(points, screen);
  }
  void OnClick() override {
    if (InTutorial()) return;
    const ActivityState state = activityBundle->ActivityState;
    if (state == ActivityState::REWARD) return OpenWindow(UIDefine::UIActivityCasualRewardView, activityBundle);
    // The start window closes itself before the fair starts, so an announced fair with an announcement of its own
    // shows that instead: a tap on its gate would otherwise open nothing that stays.
    if (state == ActivityState::PRE && !activityBundle->ActivityInfo->PreviewUIRes.empty())
      return OpenWindow(UIDefine::UIActivityPreView, activityBundle);
    if (state == ActivityState::PRE || state == ActivityState::START)
      OpenWindow(UIDefine::UIActivityCasualStartView, activityBundle);
  }
};

class ActivityGateOrder : public ActivityGateLevel {
 public:
  using ActivityGateLevel::ActivityGateLevel;
  void Init() override {
    ActivityGateLevel::Init();
    if (!activityBundle->ActivityInfo || !activityBundle->ActivityData) return;
    SetArrowEnable(activityBundle->ActivityData->firstPlay);
  }
  void RefreshPoint(int activityId, int points, Vec3 screen, bool animate) override {
    if (!Own(activityId)) return;
    // Mining orders keep their stages in a list of their own, not in the one that PointInfo gives
    // the other gates.
    StageProgress(*this, Scores(activityBundle->ActivityInfo->orderPointInnfo.Get()),
                  activityBundle->ActivityData->activityScore,
                  [this](float fraction, int count, int goal) { ShowProgress(fraction, count, goal); });
    if (animate) Fly(points, screen);
  }
  void OnClick() override {
    if (InTutorial()) return;
    // Orders can be opened only while the activity runs: a tap before the start or in the reward
    // phase does nothing.
    if (activityBundle->ActivityState == ActivityState::START)
      OpenWindow(UIDefine::UIActivityOrderStartView, activityBundle);
  }
};

// Measures the race in stars from the level control instead of the activity's score. The message's
// points are ignored and no icons fly.
class ActivityGateRace : public Gate {
 public:
  using Gate::Gate;
  void Init() override {
    Gate::Init();
    if (!activityBundle->ActivityInfo || !activityBundle->ActivityData) return;
    RefreshPoint(activityBundle->ActivityInfo->Id, 0, Vec3(0), false);
    SetArrowEnable(activityBundle->ActivityData->firstPlay);
  }
  void RefreshPoint(int activityId, int, Vec3, bool) override {
    if (!Own(activityId)) return;
    const Ptr<Player>& player = GameServer::GetInstance().player;
    const int stars = player && player->levelActivityControl ? player->levelActivityControl->TotalStar() : 0;
    const int needed = TableRow("table_activity", activityId).Int("StarNumber", 0);
    SetText("Btn/Points/Text", Format("{0}/{1}", stars, needed));
    // 12 stars of 30 needed fill 0.4 of the bar. A requirement of 0, also the default when the
    // table has none, fills it and avoids the division.
    SetProgress("Btn/Points/Slider", needed > 0 ? std::clamp(static_cast<float>(stars) / needed, 0.f, 1.f) : 1.f);
    ScoreRankStorageProxy* rankings = Rankings();
    const std::optional<int> rank = rankings ? rankings->RaceRank(activityId) : std::nullopt;
    // A player without a rank yet gets an empty text rather than a number.
    SetText("Btn/RankText", rank ? Format("{0}", *rank) : std::string());
  }
  void OnClick() override {
    if (!activityBundle->ActivityData) return;
    // The first tap ends the first play, and the change is handed to SyncData before the window
    // opens.
    activityBundle->ActivityData->firstPlay = false;
    if (OperationalActivities* activities = Activities()) activities->SyncData();
    // Phases other than the announcement all lead to the level activity window.
    OpenWindow(activityBundle->ActivityState == ActivityState::PRE ? UIDefine::UIActivityPreView
                                                                   : UIDefine::UILevelActivityView,
               activityBundle);
  }
};

Ptr<Gate> MakeGate(ActivityType type, const Ref<Node>& node, const Ptr<ActivityBundle>& bundle) {
  switch (type) {
    case ActivityType::LEVEL: return Make<ActivityGateLevel>(node, bundle);
    case ActivityType::RANK: return Make<ActivityGateRank>(node, bundle);
    case ActivityType::BUFF: return Make<ActivityGateBuff>(node, bundle);
    case ActivityType::CASUAL: return Make<ActivityGateCasual>(node, bundle);
    case ActivityType::RACE: return Make<ActivityGateRace>(node, bundle);
    case ActivityType::ORDER: return Make<ActivityGateOrder>(node, bundle);
  }
  // Reached for a type without a gate class. CreateGates then destroys the node it had made.
  return nullptr;
}

}  // namespace

// A gate.

Gate::ActivityGate(const Ref<Node>& node, const Ptr<ActivityBundle>& bundle)
    : UIElement(node), activityBundle(bundle), btn(Child("Btn")) {
  // Gate prefabs may lack the icon or the arrow: without the icon Fly does nothing, and without
  // the arrow the blinking is skipped. The button itself is required, as it is used unchecked.
  pointIcon = TryChild("Btn/Prefab");
  animationComp = btn->GetComponent<platform::ClipPlayer>();
  if (const Ref<Node> arrow = TryChild("TutorialArrow")) arrowControl = arrow->GetComponent<UIArrowControl>();
  // The qualified name is needed because the gate's own OnClick hides the one that binds a button.
  // The handler checks the bundle and its row first, so derived OnClick methods need not, but they
  // must still check the player's record before using it.
  UIElement::OnClick("Btn", {this, [this] {
                               BIEventHelper::SendClickBtnEvent(BI::BIButtonType::MainView_Activity);
                               if (activityBundle && activityBundle->ActivityInfo) this->OnClick();
                             }});
}

void Gate::Init() {
  if (!activityBundle->ActivityInfo || !TryChild("Btn/Points/Jifen")) return;
  if (!activityBundle->ActivityInfo->PointIcon.empty())
    SetSprite("Btn/Points/Jifen", activityBundle->ActivityInfo->PointIcon);
}

// The view hands each points message to every gate, and this picks the one it is meant for. A true
// result also promises that the bundle, its row and its record exist, which the RefreshPoint
// methods rely on.
bool Gate::Own(int activityId) const {
  return activityBundle && activityBundle->ActivityInfo && activityBundle->ActivityData &&
         activityBundle->ActivityInfo->Id == activityId;
}

void Gate::ShowProgress(float fraction, int count, int goal) const {
  if (TryChild("Btn/Points/Slider")) SetProgress("Btn/Points/Slider", fraction);
  SetText("Btn/Points/Text", Format("{0} / {1}", count, goal));
}

void Gate::Refresh(float deltaTime) {
  // A gate without a bundle counts as closed, so `shown` is true only when there is a bundle to
  // read the time from.
  const ActivityState state = activityBundle ? activityBundle->ActivityState : ActivityState::CLOSE;
  const bool shown = state == ActivityState::PRE || state == ActivityState::START || state == ActivityState::REWARD;
  SetText("Btn/Text", shown ? TimeHelper::GetHaveDayTimeFormat(activityBundle->LeftTime) : std::string());
  if (root->ActiveSelf() != shown) root->SetActive(shown);

  // Played events are only marked in the loop below and removed at the next refresh, so the list
  // does not change while it is walked.
  std::erase_if(animationEvents, [](const AnimationEvent& event) { return event.played; });
  for (AnimationEvent& event : animationEvents) {
    event.durationTime -= deltaTime;
    if (event.durationTime >= 0) continue;
    event.played = true;
    // A landing that comes while a clip is still playing is dropped, not queued, so close landings
    // share one animation.
    if (animationComp && !animationComp->IsPlaying()) animationComp->Play(event.animationName);
  }

  if (!arrowEnable || !arrowControl) return;
  arrowTimeCount -= deltaTime;
  if (arrowTimeCount > 0) return;
  Node& arrow = arrowControl->GetNode();
  // The arrow blinks by flipping its state when the count runs out, then waits for the length of
  // the new state. With Parameter3 at 5 and Parameter2 at 10 it shows for 5 and hides for 10, in
  // the units of deltaTime.
  const bool nowShown = !arrow.ActiveSelf();
  arrow.SetActive(nowShown);
  if (nowShown) arrowControl->StartTween();
  arrowTimeCount = static_cast<float>(BaseConfig(kArrowRow).Int(nowShown ? "Parameter3" : "Parameter2"));
}

void Gate::SetArrowEnable(bool enable) {
  if (!arrowControl) return;
  arrowEnable = enable;
  if (!enable) {
    // Hidden at once, since Refresh no longer touches a disabled arrow and would leave it on
    // screen.
    arrowControl->GetNode().SetActive(false);
    return;
  }
  // The arrow starts shown, so the first wait is the shown one. Text that is not a number gives 0,
  // and the next refresh then hides the arrow.
  arrowTimeCount = TryParseFloat(BaseConfig(kArrowRow).Text("Parameter3")).value_or(0);
  arrowControl->GetNode().SetActive(true);
  arrowControl->StartTween();
}

Vec3 Gate::TargetPosition() const { return btn->Position(); }

void Gate::Fly(int points, Vec3 screen) {
  if (!pointIcon) return;
  UIAnimationInput input;
  input.ItemTemplate = pointIcon;
  input.FromScreenPos = screen;
  // The target is a position in the scene, while the flight runs between screen points, so the UI
  // camera converts it.
  input.ToScreenPos = UIManager::GetInstance().UICamera()->WorldToScreenPoint(TargetPosition());
  input.Count = std::min(points, kMostFlying);
  // The reply tells how long the flight lasts. Refresh counts that down and plays the landing clip
  // when it is over.
  Notify(MSG_COMMON_FLY_ANIMATION, input,
         Action<UIAnimationOutput>{
             this, [this](UIAnimationOutput output) { animationEvents.push_back({kLanded, output.LifeTime}); }});
}

void Gate::Release() {
  // With the bundle gone, Own answers false and a tap opens nothing, even if something still holds
  // the gate.
  activityBundle = nullptr;
  animationEvents.clear();
  if (root) root->Destroy();
}

// The view.

void UIActivityGateView::OnCtor() { presenter = MakePresenter<UIActivityGatePresenter>(); }

void UIActivityGateView::OnLoaded() {
  content = Child("Panel/Content");
  activityRoots.clear();
  for (int slot = 1; slot <= ACTIVITY_ROOT_COUNT; ++slot)
    activityRoots.push_back(Child(Format("Panel/Content/{0}", slot)));
  for (const Ref<Node>& slot : activityRoots) {
    if (platform::RectLayout* layout = platform::RectLayout::Of(*slot)) {
      // Anchor and pivot at the top right let PlaceSlots place a slot by its distance from the
      // strip's right edge, as a negative x.
      layout->SetAnchors({1, 1}, {1, 1});
      layout->SetPivot({1, 1});
    }
  }
}

void UIActivityGateView::OnOpen(const Ptr<IUIModel>&) {
  if (const Ref<platform::RectLayout> layout = content->GetComponent<platform::RectLayout>()) {
    Vec2 position = layout->AnchoredPosition();
    // The strip is shifted by 240 in the pets' eden state and put back to 0 in others, since the
    // view may be opened again in a different state.
    position.x = GameControl::GetCurrentStateId() == GAME_STATE_PETS_EDEN ? 240.f : 0.f;
    layout->SetAnchoredPosition(position);
  }
  whileOpen.Add(MSG_ACTIVITY_REACH_POINT_NEW, {this, &UIActivityGateView::RefreshPoint});
  whileOpen.Add(MSG_TUTORIAL_EVENT, {this, [](int, bool) {}});
  // Each opening starts with no slot holding room in the row.
  placed.assign(activityRoots.size(), false);
}

void UIActivityGateView::OnHide() {
  for (auto& [id, gate] : activityGates) gate->Release();
  activityGates.Clear();
  whileOpen.Clear();
}

void UIActivityGateView::Update(float deltaTime) {
  // The order matters: new gates are refreshed in the same frame, the refresh decides which are
  // visible, the slots follow their gates, and only then is the row laid out.
  CreateGates();
  for (auto& [id, gate] : activityGates) gate->Refresh(deltaTime);
  for (const Ref<Node>& slot : activityRoots) {
    bool any = false;
    // Looks at each gate's own flag, which does not depend on the slot being active, so a hidden
    // slot can come back when its gate does.
    for (const Ptr<Node>& child : slot->Children()) any |= child->ActiveSelf();
    if (slot->ActiveSelf() != any) slot->SetActive(any);
  }
  PlaceSlots();
}

void UIActivityGateView::PlaceSlots() {
  // Wide enough that the pills of time under neighbouring gates read apart when a narrow screen draws the row small.
  constexpr float kSpacing = 28;
  const platform::RectLayout* strip = content ? platform::RectLayout::Of(*content) : nullptr;
  if (!strip) return;
  placed.resize(activityRoots.size(), false);
  std::vector<platform::RectLayout*> row;
  float width = 0;
  for (size_t index = 0; index < activityRoots.size(); ++index) {
    const Ref<Node>& slot = activityRoots[index];
    if (!slot) continue;
    // Once shown, a slot keeps its room until the view is opened again, so its neighbours do not
    // jump when its gate hides.
    if (slot->ActiveSelf()) placed[index] = true;
    platform::RectLayout* layout = platform::RectLayout::Of(*slot);
    if (!placed[index] || !layout) continue;
    width += (row.empty() ? 0 : kSpacing) + layout->Width();
    row.push_back(layout);
  }
  const float room = strip->Width();
  // Shrinks the row only when it is too wide. Three slots of 100 need 300 + 2 * 28 = 356, so a
  // strip of 300 gives a scale of about 0.84.
  const float scale = width > room && width > 0 ? room / width : 1;
  // From the right-hand end, the last slot first.
  float right = 0;
  // Gaps shrink along with the slots. In that example the offsets from the right are 0, about 108
  // and about 216, and the last slot ends at 300, the strip's left edge.
  for (auto each = row.rbegin(); each != row.rend(); ++each) {
    platform::RectLayout& layout = **each;
    const Vec2 position{-right, 0};
    if (layout.AnchoredPosition() != position) layout.SetAnchoredPosition(position);
    const Vec3 size{scale, scale, 1};
    if (layout.GetNode().LocalScale() != size) layout.GetNode().SetLocalScale(size);
    right += (layout.Width() + kSpacing) * scale;
  }
}

void UIActivityGateView::CreateGates() {
  OperationalActivities* activities = Activities();
  if (!activities) return;
  const int scope = static_cast<int>(activities->GetCurScope());
  for (const auto& [id, bundle] : activities->ActivityBundles()) {
    // An activity gets one gate for as long as the view is open. One passed over below is tried
    // again at the next update, so a gate can still appear when the scope changes.
    if (activityGates.Contains(id) || !bundle->ActivityInfo) continue;
    const ActivityInfo& info = *bundle->ActivityInfo;
    // Scopes are bit flags: an activity with scope 6 matches a current scope of 2 or 4, but not 1.
    const bool scoped = (info.ActivityBuffScope & scope) != 0;
    // An order activity must always match the scene. Others must match only if they carry a buff,
    // and without one they show in every scene.
    if (info.ActivityType == ActivityType::ORDER ? !scoped : info.ActivityBuffType >= 1 && !scoped) continue;
    // Positions count from 1. An activity with a position outside the strip gets no gate.
    if (info.ActivityIndex < 1 || info.ActivityIndex > ACTIVITY_ROOT_COUNT) continue;
    const Ref<Node>& slot = activityRoots[info.ActivityIndex - 1];
    const Ref<Node> node = ResourceManager::GetInstance().Instantiate(info.GateUIRes, slot);
    if (!node) continue;
    // A reopened activity goes before the other gates that share its slot.
    if (info.Reopen) node->SetAsFirstSibling();
    const Ptr<Gate> gate = MakeGate(info.ActivityType, node, bundle);
    if (!gate) {
      node->Destroy();
      continue;
    }
    // Init is virtual, so it runs after construction: called from the base constructor, it would
    // not reach the derived gate.
    gate->Init();
    activityGates.Add(id, gate);
    // Sent last, so a tutorial that reacts to the activity finds its gate already in place.
    Notify(MSG_TUTORIAL_TRIGGER, TutorialTriggerKind::ACTIVITY_COMING, id, 0);
  }
}

void UIActivityGateView::RefreshPoint(int activityId, int points, Vec3 screen, bool animate) {
  for (auto& [id, gate] : activityGates) gate->RefreshPoint(activityId, points, screen, animate);
}

}  // namespace fern
