/*
 * Runs the world map screen: five places, each with a prize chest, star progress and a lock, plus
 * the home, settings and close buttons. The view builds the places when it loads. On opening it
 * hands the current outpost and game state to the presenter, which refreshes the four playable
 * places, and once the opening animation is done each of those chooses what to show from its
 * chapter record. Taps close the screen and send a message that depends on the game state the
 * screen was opened from. Frame updates go from view to presenter to places, and hiding the screen
 * puts the places back to their defaults.
 */
#include "outpost/views/ui_world_map_view.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "ads_analytics/bi_event_helper.h"
#include "ads_analytics/bi_types.h"
#include "ads_analytics/messages.h"
#include "ads_analytics/ui_authorization_tips_button.h"

#include "ads_analytics/ad_system.h"
#include "base/format.h"
#include "config/localization.h"
#include "config/table_datas.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/states/game_control.h"
#include "core/time/time_helper.h"
#include "level/messages.h"
#include "merge/drops/messages.h"
#include "newhome/messages.h"
#include "outpost/game_world_map.h"
#include "outpost/messages.h"
#include "outpost/outpost_proxy.h"
#include "outpost/views/outpost_prize_panel.h"
#include "outpost/views/world_map_star_manager.h"
#include "outpost/world_map_control.h"
#include "persistence/player.h"
#include "platform/draw/screen.h"
#include "platform/scene/node.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/slider.h"
#include "progression/messages.h"
#include "specials/bubbles/bubble_landing.h"
#include "tutorial/messages.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/messages.h"
#include "ui/overlays/clear_of_views.h"
#include "ui/overlays/ui_little_tips_model.h"
#include "ui/widgets/localized_text.h"
#include "ui/widgets/ui_arrow_control.h"

namespace fern {
namespace {

using namespace GameConstants;

constexpr char kContent[] = "Panel/Scroll View/Viewport/Content";
// All five places are built, but only the first kPlayablePlaces are opened and refreshed, so the
// fifth keeps the look that SetDefault gives it. The smaller figure serves both as a count of
// slots and as the highest outpost id that a tap accepts, so ids have to run from 1 in slot order.
constexpr int kPlaces = 5;
constexpr int kPlayablePlaces = 4;

// The world map's own state, when it is the current one: its screen is the way out of it.
Ptr<GameWorldMap> CurrentWorldMapState() {
  // Null when there is no game control or another state is current. Callers use this as their last
  // case, after the states that have messages of their own.
  const Ref<GameControl> game = GameControl::Self();
  return game ? game->CurrentState().As<GameWorldMap>() : nullptr;
}

Ptr<OutpostChapterData> Chapter(int outpostId) {
  const Ptr<OutpostProxy> outposts = PlayerHelper::outpost();
  return outposts ? outposts->ChapterData(outpostId) : nullptr;
}

}  // namespace

// ---- An outpost's prize panel

namespace {

// Paths from the prize panel's root, which the base class reads through PartsOf. They have to
// match the scene's node names letter for letter, odd spellings included.
const OutpostPrizeCounter::Parts kPanelParts{
    .starText = "BG/ProgressBar/PragressPanel/text_Count",
    .starSlider = "BG/ProgressBar/PragressPanel/slider_Star",
    .treasure = "BG/ProgressBar/CountDownPanel/IconObj/img_Icon",
    .starArrived = "BG/ProgressBar/CountDownPanel/IconObj/ui_treasure_nice",
    .tierReached = "BG/ProgressBar/CountDownPanel/IconObj/ui_treasure_lp",
    .received = "BG/ProgressBar/CountDownPanel/IconObj/ui_treasure_one",
    .advert = "BG/ProgressBar/CountDownPanel/UIVideoButton",
};
constexpr char kProgressPanel[] = "BG/ProgressBar/PragressPanel";
constexpr char kIconObj[] = "BG/ProgressBar/CountDownPanel/IconObj";
constexpr char kCountDownBar[] = "BG/ProgressBar/CountDownPanel/CountDownBar";
constexpr float kTreasureAside = -125;
// Where the stars may stand round a chest, in the order tried. While it waits for them: right of it, above, below,
// left; above and below, a little to either side as well. While it cools down, its timer and Watch button stand to its
// right: above that row, then a little further right, then below it.
constexpr Vec3 kPanelSides[] = {{215, 0, 0}, {0, 150, 0}, {5, -170, 0}, {-215, 0, 0}};
constexpr Vec3 kPanelSidesOfTimer[] = {{124, 175, 0}, {190, 175, 0}, {110, -185, 0}};
// How far the stars may go aside at a time, and at most, above or below the chest, where a place either side stands
// close.
constexpr float kPanelNudge = 5;
// Does two jobs: it caps the nudge, and it tells the sides above and below (x of 0 or 5) from
// those to the left and right (x of 215 or -215), which get no nudges.
constexpr float kPanelReach = 30;

bool StartsWith(const std::string& text, std::string_view start) { return text.rfind(start, 0) == 0; }

// What the stars must leave in sight beside a chest: the places round it with their names and parts, and the other
// chests with their timers and adverts.
std::vector<Rect> PlacesAround(const platform::Node& ownPanel) {
  // Collects rectangles of active nodes only, so a hidden lock or timer takes up no room. The
  // panel being placed is left out here; PlaceProgressPanel adds that panel's own chest, timer and
  // button itself.
  std::vector<Rect> parts;
  const auto add = [&parts](const Ref<platform::Node>& node) {
    if (node && node->ActiveSelf()) parts.push_back(ClearOfViews::OnScreen(*node));
  };
  // The map may still be opening, not yet shown nor laid out.
  const Ref<platform::Node> content = ownPanel.Parent();
  if (!content) return parts;
  // The rectangles are measured straight after this, so the layout has to be settled first, or
  // they would describe old positions.
  platform::LayOutNow(*content);
  for (const Ref<platform::Node>& child : content->ChildList()) {
    if (!child->ActiveSelf()) continue;
    if (StartsWith(child->Name(), "Button_")) {
      for (const char* part : {"btn_OutPost", "text_Name", "img_Plan", "img_Lock"}) add(child->Find(part));
    } else if (StartsWith(child->Name(), "OutPostReward_") && child.Get() != &ownPanel) {
      add(child->Find(kPanelParts.treasure));
      add(child->Find(kCountDownBar));
      add(child->Find(kPanelParts.advert));
    }
  }
  return parts;
}

int64_t Now() { return TimeHelper::GetTimeStamp(false); }

}  // namespace

// The prize panel of one place on the map. m_index is the switch that its methods share: -1 means
// that no countdown is shown, and any other value is the slot whose timer is shown. SetCountDown
// sets it, and both the placing of the stars and the tap on the chest read it.
class OutPostPrizePanel : public OutpostPrizeCounter {
 public:
  explicit OutPostPrizePanel(const Ref<Node>& panel) : OutpostPrizeCounter(panel) {}

  // Picks the slot through GetMinTimerRewardIndex, but only once the proxy judges the rewards all
  // received; otherwise the chest goes back to the middle with no timer or advert.
  void SetCountDown() override {
    m_index = -1;
    const Ptr<OutpostProxy> outposts = PlayerHelper::outpost();
    if (outposts && outposts->JudgeRewardAllReceived(m_outPostId)) {
      m_index = outposts->GetMinTimerRewardIndex(m_outPostId);
    }
    const Ref<Node> icon = Child(kIconObj);
    if (m_index == -1) {
      icon->SetLocalPosition(Vec3(0));
      Hide(kCountDownBar);
      Hide(kPanelParts.advert);
      // Comes after the timer and advert are hidden, since only active parts count as obstacles.
      // The other branch likewise shows them first and places the stars afterwards.
      PlaceProgressPanel();
      return;
    }
    icon->SetLocalPosition(Vec3(kTreasureAside, 0, 0));
    Show(kCountDownBar);
    Show(kPanelParts.advert);
    PlaceProgressPanel();
    const UIOutpostRewardData& slot = *(*outposts->RewardDatas(m_outPostId))[m_index];
    // A stamp 100 seconds ahead shows 99. The slot's timeNum is the full length, which the slider
    // takes as its maximum.
    ShowCountDown(static_cast<int>(slot.timerStamp - Now() - 1), slot.timeNum);
    InitiateShowAdBtn(outposts->AdId);
  }

  // Beside the treasure, wherever the countdown has put it: on the first side tried that hides neither the chest, its
  // timer and button, nor the places and chests round it, nor runs off the screen; where every side hides something,
  // on the side that hides least.
  void PlaceProgressPanel() const {
    // The sides are offsets from the chest, so the stars follow it. With the chest in the middle
    // the first try is (215, 0); with the countdown on, the chest is at -125 and the first try is
    // (-125 + 124, 175), that is (-1, 175).
    const Vec3 at = Child(kIconObj)->LocalPosition();
    const Ref<Node> panel = Child(kProgressPanel);
    const bool coolingDown = m_index != -1;
    std::vector<Rect> parts = PlacesAround(*Root());
    for (const std::string& own : {kPanelParts.treasure, std::string(kCountDownBar), kPanelParts.advert}) {
      const Ref<Node> part = Child(own);
      if (part && part->ActiveSelf()) parts.push_back(ClearOfViews::OnScreen(*part));
    }
    const Vec2 screen = platform::Screen::Size();
    const std::span<const Vec3> tried = coolingDown ? std::span<const Vec3>(kPanelSidesOfTimer) : kPanelSides;
    // Above or below the chest, the places either side may stand close: the stars may go a little to either side.
    std::vector<Vec3> sides;
    for (const Vec3& side : tried) {
      sides.push_back(side);
      // Sides beyond the reach are tried as they stand. The two near the middle each gain twelve
      // neighbours, from 5 to 30 in steps of 5 both ways, so four sides become 28 tries. The
      // timer's three sides all have x over 30 and stay three. A side's nudges come before the
      // next side, so a shifted place above is preferred to one below.
      if (std::abs(side.x) > kPanelReach) continue;
      for (float nudge = kPanelNudge; nudge <= kPanelReach; nudge += kPanelNudge) {
        sides.push_back(side + Vec3(-nudge, 0, 0));
        sides.push_back(side + Vec3(nudge, 0, 0));
      }
    }
    Vec3 best = at + sides.front();
    int fewest = std::numeric_limits<int>::max();
    for (const Vec3& side : sides) {
      // The panel is really moved and laid out for each try, because its rectangle can only be
      // measured in place. The last try may not be the best one, which is why the chosen position
      // is set again after the loop.
      panel->SetLocalPosition(at + side);
      platform::LayOutNow(*panel);
      const Rect shown = ClearOfViews::OnScreen(*panel);
      const bool onScreen = shown.x >= 0 && shown.y >= 0 && shown.Max().x <= screen.x && shown.Max().y <= screen.y;
      // Each overlapped part costs one, and so does running off the screen, however far. A side
      // that covers two names but fits the screen scores 2 and loses to one that covers nothing
      // but sticks out, which scores 1.
      const int hidden =
          static_cast<int>(std::ranges::count_if(parts, [&](const Rect& part) { return part.Overlaps(shown); })) +
          (onScreen ? 0 : 1);
      // Strictly fewer, so on a tie the earlier side wins, and the order of the tables is the
      // order of preference.
      if (hidden < fewest) {
        fewest = hidden;
        best = at + side;
      }
      if (hidden == 0) break;
    }
    panel->SetLocalPosition(best);
  }

 protected:
  const Parts& PartsOf() const override { return kPanelParts; }

  void OnFirstStar() override {
    // Placed before it is shown, so that the stars come up at the chosen side and not where they
    // were last left.
    PlaceProgressPanel();
    Show(kProgressPanel);
  }

  void ShowCountDown(int seconds, int length) const override {
    if (const Ref<platform::Slider> slider = Get<platform::Slider>(Format("{0}/slider_CountDown", kCountDownBar))) {
      // At least 1, so that a length of zero still leaves the slider a range.
      slider->SetMaxValue(static_cast<float>(std::max(length, 1)));
      slider->SetValueSilently(static_cast<float>(seconds));
    }
    SetText(Format("{0}/text_CountDown", kCountDownBar), TimeHelper::GetHaveHourTimeFormat(seconds));
  }

  void AdBtnSetactive(int adId, bool shown) const override {
    // Reports the advert's entry each time it is asked to show, and not when it is hidden.
    if (shown) AdSystem::GetInstance().NotifyBI(adId, eBI_AD_STEP::入口展示);
    OutpostPrizeCounter::AdBtnSetactive(adId, shown);
  }
};

// ---- An outpost's place

OutPostBtnItem::OutPostBtnItem(int outpostId, const Ref<Node>& button, const Ref<Node>& panel, Vec3 endPosition,
                               Vec3 backPosition)
    : UIElement(button),
      m_outPostId(outpostId),
      prizes(std::make_unique<OutPostPrizePanel>(panel)),
      m_homeEnd(endPosition),
      m_backEnd(backPosition) {
  prizes->m_outPostId = outpostId;
  const Ref<Node> treasure = prizes->Child(kPanelParts.treasure);
  // The callbacks made here capture this item, so it must stay at one address while they can run.
  // The presenter keeps each item in a unique_ptr, which does not move it.
  prizes->starFly =
      std::make_unique<WorldMapStarManager>(2.5f, treasure, panel, Action<>(this, [this] { prizes->OnStarArrived(); }));
  prizes->effectFly.Init(treasure->Position(), endPosition, "ui_treasure_fly2", 4);
  prizes->effectFly.SetParent(panel->Parent());
  OnClick("btn_OutPost", {button.Get(), [this] { OnBtnClickToOutPost(); }});
  OnClick("img_Lock", {button.Get(), [this] { OnBtnClickUnlockOutpost(); }});
  prizes->OnClick(kPanelParts.treasure, {this, &OutPostBtnItem::OnBtnClickOpenPragressPanelOrReceivedReward});
  prizes->OnClick(kPanelParts.advert, {this, [this] { prizes->OnBtnClickPlayAd(); }});
  SetText("text_Name", Localize(TableRow("table_worldmap", outpostId).Text("NameKey")));
  SetDefault();
  // SetDefault leaves the lock as it is, so a new item hides it separately.
  Hide("img_Lock");
}

OutPostBtnItem::~OutPostBtnItem() = default;

// Puts the place in its resting state, both when it is built and when the screen is hidden. The
// prize panel stays off until OnAnimationDone turns it on for an entered outpost.
void OutPostBtnItem::SetDefault() {
  SetInteractable("btn_OutPost", true);
  prizes->temporaryNum = 0;
  prizes->MaxStarNum = 0;
  prizes->currentTargetNum = 0;
  prizes->m_currentStarNums = 0;
  prizes->IsStartUp = false;
  prizes->IsFirstStarArrived = false;
  prizes->m_index = -1;
  Hide("img_IsPlanCanPlay");
  prizes->Hide(kProgressPanel);
  prizes->Root()->SetActive(false);
  for (const std::string* particles : {&kPanelParts.starArrived, &kPanelParts.tierReached, &kPanelParts.received}) {
    prizes->Hide(*particles);
  }
  Show("img_Grey", true);
}

// The press-scale effect, the lock's button, the prize panel, the plan mark and the lock, all together.
void OutPostBtnItem::SetComponentsShow(bool shown) const {
  SetInteractable("img_Lock", shown);
  prizes->Root()->SetActive(shown);
  Show("img_IsPlanCanPlay", shown);
  Show("img_Lock", shown);
}

void OutPostBtnItem::Open() { prizes->AddListener(); }

void OutPostBtnItem::Refresh(int currentOutpost, int gameState) {
  m_currentOutpost = currentOutpost;
  m_gameState = gameState;
  // The prizes fly to the way to where they wait. On the homeland they drop on its map behind this screen, and the home
  // button leads on to the island: they fly to the close button, which goes back to them.
  if (!prizes->effectFly.Flying()) {
    // Both ends are read again at each refresh, since the chest may have moved and the game state
    // may differ from last time. A flight already under way keeps the ends it started with.
    prizes->effectFly.Init(prizes->Child(kPanelParts.treasure)->Position(),
                           gameState == GAME_STATE_LEVEL_HOMELAND ? m_backEnd : m_homeEnd, "ui_treasure_fly2", 4);
  }
  const Ptr<OutpostChapterData> chapter = Chapter(m_outPostId);
  const bool entered = chapter && chapter->statu != 0 && chapter->IsEnteredOutpost;
  Show("img_Grey", !entered);
  if (entered) {
    const UIOutpostTabData table;
    const std::vector<int>* plans = table.GetAllPlanIDs(m_outPostId);
    // The last two digits of the plan id give the part, held to the number of plans in the table.
    // With five plans, id 203 shows 3 of 5; with only two it would show 2 of 2. Without a list of
    // plans both figures are 0.
    const int reached = std::min(PlayerHelper::outpost()->GetOutpostPlanId(m_outPostId) % 100,
                                 plans ? static_cast<int>(plans->size()) : 0);
    // The camp's part that the player has reached, of all its parts: it moves on when a part's tasks are done and
    // its stars won, not with each level.
    SetText("img_Plan/text_Plan", Localize("世界地图营地部分", reached, plans ? plans->size() : 0));
  }
  Show("img_Plan", entered);
}

// Chooses between three looks. With no record, or with statu 0, the panel, plan mark and lock are
// all hidden. An open outpost not yet entered shows only its lock. An entered one shows its prizes
// and counts its stars. OnBtnClickUnlockOutpost runs this again to pass from the second look to
// the third.
void OutPostBtnItem::OnAnimationDone() {
  const Ptr<OutpostChapterData> chapter = Chapter(m_outPostId);
  if (!chapter) {
    SetComponentsShow(false);
    return;
  }
  prizes->SetCountDown();
  prizes->SetReward();
  if (chapter->statu == 0) {
    SetComponentsShow(false);
  } else if (!chapter->IsEnteredOutpost) {
    SetComponentsShow(false);
    Show("img_Lock");
    // SetComponentsShow(false) has just disabled the lock along with the rest, so the one button
    // needed here is turned on again afterwards.
    SetInteractable("img_Lock", true);
  } else {
    SetComponentsShow(true);
    Hide("img_Lock");
    // SetComponentsShow(true) has shown the mark and the lock together. The lock is taken away
    // again, and the mark stays only if the outpost has a timeline step.
    Show("img_IsPlanCanPlay", PlayerHelper::outpost()->HasTimelineStep(m_outPostId));
    GetOutpostStarNums();
  }
}

// Compares the stars won with the count kept in the chapter record. With no new ones, the text and
// slider are set at once; with new ones, the stars fly to the chest. The record has to exist,
// which OnAnimationDone has checked before it calls this.
void OutPostBtnItem::GetOutpostStarNums() {
  prizes->m_currentStarNums = 0;
  prizes->m_currentStarNums += OutpostLevelStars(m_outPostId);
  const Ptr<OutpostChapterData> record = Chapter(m_outPostId);
  const int stars = prizes->m_currentStarNums;
  if (stars <= record->starNum) {
    if (const OutPostPrizeTableData* tier = prizes->RefreshReward()) {
      prizes->SetText(kPanelParts.starText, Format("{0}/{1}", stars, tier->StarMaxNum));
      if (const Ref<platform::Slider> slider = prizes->Get<platform::Slider>(kPanelParts.starSlider)) {
        slider->SetMaxValue(static_cast<float>(std::max(tier->StarMaxNum, 1)));
        slider->SetValueSilently(static_cast<float>(stars));
      }
    }
    return;
  }
  prizes->temporaryNum = static_cast<float>(record->starNum);
  // With 12 on record and 27 won, the old 12 goes into temporaryNum and 10 stars fly, not 15,
  // because a flight is capped at ten.
  prizes->starFly->SetEffect(std::min(stars - record->starNum, 10));
  prizes->RefreshReward();
  // Written last, because the lines above need the old count: set any earlier, the difference
  // would be zero and no star would fly. The next opening with the same total takes the quiet
  // branch.
  record->starNum = stars;
}

// A locked outpost answers with a tip over its place, and an entered one closes the map and
// travels there. One that is open but not entered does neither, since its lock is the way in.
void OutPostBtnItem::OnBtnClickToOutPost() const {
  if (m_outPostId > kPlayablePlaces) return;
  const Ptr<OutpostChapterData> chapter = Chapter(m_outPostId);
  if (chapter && chapter->statu == 0) {
    Ptr<UILittleTipsModel> tip = Make<UILittleTipsModel>(UILittleTipsModel::TipsType::SHOWTEXT);
    tip->ID = 1;
    tip->trans = Root();
    tip->textShow = Localize(Format("tips营地{0}未解锁", m_outPostId));
    Notify(MSG_UI_TIPSPANEL_OPEN, tip);
  } else if (chapter && chapter->IsEnteredOutpost) {
    UIManager::GetInstance().Close(UIDefine::UIWorldMapView);
    if (m_gameState == GAME_STATE_LEVEL_HOMELAND) {
      Notify(MSG_GAME_HOMELANDTOOUTPOST, m_outPostId, false);
    } else if (m_gameState == GAME_STATE_HEROIC_INSTANCE) {
      Notify(MSG_GAME_HEROICINSTANCE_TO_OUTPOST, m_outPostId, false);
    } else if (m_gameState == GAME_STATE_OUTPOST && m_outPostId != m_currentOutpost) {
      // Tapping the outpost the player is already in sends no message to travel. It falls through
      // to the world map state and, if that is not the current one, the tap just closes the
      // screen.
      Notify(MSG_GAME_OUTPOSTTOOUTPOST, m_outPostId, false);
    } else if (const Ptr<GameWorldMap> worldMap = CurrentWorldMapState()) {
      worldMap->OnOutpostClick(m_outPostId);
    }
    // Outposts 1 to 4 report as button types 19 to 22, so the ids must stay in step with that run
    // of values.
    BIEventHelper::SendClickBtnEvent(static_cast<BI::BIButtonType>(18 + m_outPostId));
  }
  const Ptr<OutpostProxy> outposts = PlayerHelper::outpost();
  // The tutorial's mark is put on the furthest unlocked outpost, so only a tap on that one
  // completes its step.
  if (outposts && m_outPostId == outposts->GetMaxUnlockOutpostId()) {
    if (const auto view = UIManager::GetInstance().GetPanelView<UIWorldMapView>(UIDefine::UIWorldMapView)) {
      view->NotifyTutorialEventComplete();
    }
  }
}

// The first entry of an open outpost: its prizes start their cool-down, and nothing is paid.
void OutPostBtnItem::OnBtnClickUnlockOutpost() {
  const Ptr<OutpostChapterData> chapter = Chapter(m_outPostId);
  if (!chapter) return;
  // Set before the refresh below, because Refresh and OnAnimationDone both branch on it and would
  // otherwise show the lock again.
  chapter->IsEnteredOutpost = true;
  const std::vector<Ptr<UIOutpostRewardData>>* slots = PlayerHelper::outpost()->RewardDatas(m_outPostId);
  // Handles at most three slots, fewer if the list is shorter, and none if there is no list.
  for (int i = 0; slots && i < std::min<int>(3, static_cast<int>(slots->size())); ++i) {
    OnRewardReceived(i, (*slots)[i]->rewarsID, false);
  }
  SaveOutpostClaim();
  Refresh(m_currentOutpost, m_gameState);
  OnAnimationDone();
}

// The chest has two uses. While a countdown is shown, a tap opens or closes the star panel,
// placing it afresh first. Otherwise the tap claims the prizes: the slots are claimed, the claim
// is saved once for them all, and then the prizes fly off.
void OutPostBtnItem::OnBtnClickOpenPragressPanelOrReceivedReward() {
  // The cast holds because the constructor makes this member an OutPostPrizePanel.
  auto& panel = static_cast<OutPostPrizePanel&>(*prizes);
  if (panel.m_index != -1) {
    panel.PlaceProgressPanel();
    const Ref<Node> progress = panel.Child(kProgressPanel);
    progress->SetActive(!progress->ActiveSelf());
    return;
  }
  BIEventHelper::SendInterfaceClickEvent(static_cast<BI::Interface_Click>(30));
  panel.Hide(kProgressPanel);
  panel.PlayParticles(kPanelParts.received);
  const std::vector<Ptr<UIOutpostRewardData>>* slots = PlayerHelper::outpost()->RewardDatas(m_outPostId);
  for (int i = 0; slots && i < std::min<int>(3, static_cast<int>(slots->size())); ++i) {
    OnRewardReceived(i, (*slots)[i]->rewarsID, true);
  }
  // In the homeland the bubbles that hold the prizes are saved with the claim.
  SaveOutpostClaim(m_gameState == GAME_STATE_LEVEL_HOMELAND);
  panel.effectFly.SetEffect();
  // Works out m_index anew from the slots just claimed. Once it is no longer -1, the next tap
  // opens the star panel and does not claim again.
  panel.SetCountDown();
  TellWhereOutpostPrizesWent(m_outPostId, Now(), m_gameState == GAME_STATE_LEVEL_HOMELAND);
}

// In the homeland the prize drops on the map in a bubble, near the outpost's corner of the map where the player sees
// it; elsewhere it waits in the homeland's mailbox.
void OutPostBtnItem::OnRewardReceived(int index, int dropId, bool grant) {
  const bool onTheMap = grant && m_gameState == GAME_STATE_LEVEL_HOMELAND;
  // The last argument is true only for a prize granted outside the homeland. In the homeland it is
  // false and the bubble delivers the prize, so it is not paid twice; on the first entry it is
  // false and no bubble is sent either.
  ClaimOutpostPrizeSlot(m_outPostId, index, Now(), grant && !onTheMap);
  if (onTheMap) Notify(MSG_DROP_BUBBLE, 3, dropId, BubbleLanding::Delivered(3, Vec3(7.6f, -4.9f, 0)));
}

void OutPostBtnItem::Update(float deltaTime) {
  if (!Chapter(m_outPostId)) return;
  prizes->UpdateRewardCountDown();
  prizes->effectFly.UpdateEffect(deltaTime);
  prizes->UpDateStarNumUp(deltaTime);
  if (prizes->starFly) prizes->starFly->Update(deltaTime);
}

void OutPostBtnItem::RefreshLocalization() const {
  prizes->SetText(Format("{0}/Text (TMP)", kProgressPanel), Localize("tips世界地图奖励"));
  prizes->SetText(Format("{0}/text_Title", kProgressPanel), Localize("tips世界地图奖励2"));
}

// Undoes an opening: defaults back, both flights released, and the listener that Open added
// removed. A new way of closing the screen has to come through here too, or listeners would be
// added again at the next opening.
void OutPostBtnItem::Release() {
  SetDefault();
  if (prizes->starFly) prizes->starFly->Release();
  prizes->effectFly.Release();
  prizes->Hide(kProgressPanel);
  prizes->RemoveListener();
}

// ---- The presenter

void UIWorldMapPresenter::AttachView(UIBaseView& view) {
  UIBasePresenter::AttachView(view);
  subscriptions.Add(MSG_TUTORIAL_EVENT, {this, &UIWorldMapPresenter::TutorialFunc});
}

void UIWorldMapPresenter::DetachView(UIBaseView& view) {
  // Cleared before the base detaches, so that no tutorial message can reach TutorialFunc, which
  // uses the view, once the view is gone.
  subscriptions.Clear();
  UIBasePresenter::DetachView(view);
}

// Needs CurrentOutpostId and GameState to be set already, as it passes them to each playable
// place. Without outpost data the furthest unlocked outpost is taken to be the first.
void UIWorldMapPresenter::RequestData() {
  UIBasePresenter::RequestData();
  for (int i = 0; i < kPlayablePlaces; ++i) {
    m_btnItems[i]->Open();
    m_btnItems[i]->Refresh(CurrentOutpostId, GameState);
  }
  const Ptr<OutpostProxy> outposts = PlayerHelper::outpost();
  m_maxUnlockOutpostId = outposts ? outposts->GetMaxUnlockOutpostId() : 1;
}

// The destination comes from HomeButtonLevelId, and the current state decides which message
// carries the player there. The world map state is called directly, with the level id as text.
void UIWorldMapPresenter::OnBtnToHomelandClick() {
  UIManager::GetInstance().Close(UIDefine::UIWorldMapView);
  Notify(MSG_BI_EVENT_OPERATION, 8);
  const int home = HomeButtonLevelId();
  if (GameState == GAME_STATE_HEROIC_INSTANCE || GameState == GAME_STATE_LEVEL_HOMELAND) {
    Notify(MSG_GAME_LEVELTOLEVEL, home);
  } else if (GameState == GAME_STATE_OUTPOST) {
    Notify(MSG_GAME_OUTPOSTTOLEVEL, home);
  } else if (const Ptr<GameWorldMap> worldMap = CurrentWorldMapState()) {
    worldMap->OnLevelClick(ToText(home));
  }
  if (m_tutorialIdHome != -1) Notify(MSG_TUTORIAL_EVENT_COMPLETE, m_tutorialIdHome);
}

// Already on the homeland, home is the player's island: the one way back from there to the other maps.
int UIWorldMapPresenter::HomeButtonLevelId() const {
  return GameState == GAME_STATE_LEVEL_HOMELAND ? HeroicInstanceLevelID : HomeLandLevelID;
}

void UIWorldMapPresenter::OnBtnSetting() { UIManager::GetInstance().Open(UIDefine::UISettingView); }

void UIWorldMapPresenter::OnBtnCloseClick() { UIManager::GetInstance().Close(UIDefine::UIWorldMapView); }

// Applies what TutorialFunc has remembered, so a tutorial step that began while the screen was
// closed still gets its mark and arrow.
void UIWorldMapPresenter::OnAnimationDone() {
  for (int i = 0; i < kPlayablePlaces; ++i) m_btnItems[i]->OnAnimationDone();
  View().SetTutorialEffectActive(m_isShowTutorial, m_maxUnlockOutpostId);
  if (m_homeArrowControl) m_isShowTutorialHome ? m_homeArrowControl->StartTween() : m_homeArrowControl->HideArrow();
}

// Goes over all five places, unlike the opening, and skips those that are not built yet.
void UIWorldMapPresenter::UpDate(float deltaTime) {
  for (const std::unique_ptr<OutPostBtnItem>& item : m_btnItems) {
    if (item) item->Update(deltaTime);
  }
}

void UIWorldMapPresenter::Release() {
  for (const std::unique_ptr<OutPostBtnItem>& item : m_btnItems) {
    if (item) item->Release();
  }
}

// Remembers the step whether or not the screen is open, for the next opening and for the taps that
// complete it. An id of -1 stands for no step, and those taps then send nothing.
void UIWorldMapPresenter::TutorialFunc(int id, bool shown) {
  UIManager& views = UIManager::GetInstance();
  if (id == OutpostTutorialId) {
    m_isShowTutorial = shown;
    m_tutorialId = shown ? id : -1;
    if (views.PanelIsOpen(UIDefine::UIWorldMapView))
      View().SetTutorialEffectActive(shown, shown ? m_maxUnlockOutpostId : -1);
  }
  if (id == HomeTutorialId) {
    m_isShowTutorialHome = shown;
    m_tutorialIdHome = shown ? id : -1;
    if (views.PanelIsOpen(UIDefine::UIOutpostView) && m_homeArrowControl) {
      shown ? m_homeArrowControl->StartTween() : m_homeArrowControl->HideArrow();
    }
  }
}

// ---- The screen

void UIWorldMapView::OnCtor() {
  m_pauseGame = true;
  m_uiPanelLayer = UIPanelLayer::PopUp;
  m_uiHideVirtualMainView = true;
  m_presenter = MakePresenter<UIWorldMapPresenter>();
}

void UIWorldMapView::OnLoaded() {
  UIWorldMapPresenter* p = m_presenter.Get();
  OnClick(Format("{0}/img_btnHomaland/btn_Homeland", kContent), {p, &UIWorldMapPresenter::OnBtnToHomelandClick});
  OnClick(Format("{0}/LeftDown/img_btnSetting/btn_Setting", kContent), {p, &UIWorldMapPresenter::OnBtnSetting});
  OnClick("Panel/UpRight/btnClose", {p, &UIWorldMapPresenter::OnBtnCloseClick});
  const Vec3 home = Child(Format("{0}/img_btnHomaland/btn_Homeland", kContent))->Position();
  const Vec3 back = Child("Panel/UpRight/btnClose")->Position();
  // Nodes are numbered from 0 and table rows from 1: slot 0 takes Button_0, OutPostReward_0 and
  // row 1.
  for (int i = 0; i < kPlaces; ++i) {
    const int outpost = TableRow("table_worldmap", i + 1).Int("OutpostID");
    p->m_btnItems[i] =
        std::make_unique<OutPostBtnItem>(outpost, Child(Format("{0}/Button_{1}", kContent, i)),
                                         Child(Format("{0}/OutPostReward_{1}", kContent, i)), home, back);
  }
  p->m_homeArrowControl = Get<UIArrowControl>(Format("{0}/img_btnHomaland", kContent));
}

// Without a UIWorldMapModel the presenter keeps the outpost and state of the last opening and the
// places are not refreshed. The home label is set after the state, because the level it names
// depends on it.
void UIWorldMapView::OnOpen(const Ptr<IUIModel>& args) {
  if (const Ptr<UIWorldMapModel> model = args.As<UIWorldMapModel>()) {
    m_presenter->CurrentOutpostId = model->id;
    m_presenter->GameState = model->stateType;
    m_presenter->RequestData();
  }
  SetHomeButtonLabel();
  Get<UIAuthorizationTipsButton>("Panel/UIAuthorizationTipsButton")->ShowOrNot();
}

void UIWorldMapView::SetHomeButtonLabel() const {
  const std::string name(TableDatas::GetDataLevel(m_presenter->HomeButtonLevelId(), "NameKey").value_or(""));
  // A level with no name in the table leaves the label's present key alone.
  if (name.empty()) return;
  // The label's own key, so that a change of language names the same map.
  if (const Ref<LocalizedText> label = Get<LocalizedText>(Format("{0}/img_btnHomaland/btn_Homeland/Text", kContent))) {
    label->SetKey(name);
  }
}

void UIWorldMapView::OnOpenAnimationDone() { m_presenter->OnAnimationDone(); }

void UIWorldMapView::Update(float deltaTime) { m_presenter->UpDate(deltaTime); }

void UIWorldMapView::RefreshLocalization() {
  for (const std::unique_ptr<OutPostBtnItem>& item : m_presenter->m_btnItems) {
    if (item) item->RefreshLocalization();
  }
}

// The tutorial flags are not cleared here, only their mark and arrow, so a step still running is
// shown again at the next opening.
void UIWorldMapView::OnHide() {
  m_presenter->Release();
  SetTutorialEffectActive(false, -1);
  if (m_presenter->m_homeArrowControl) m_presenter->m_homeArrowControl->HideArrow();
}

// A key of -1 means all the places; any other is an outpost id, so key 3 changes Button_2 alone.
// Marks on other places stay as they are, and a place without a mark node is passed over.
void UIWorldMapView::SetTutorialEffectActive(bool shown, int key) const {
  for (int i = 0; i < kPlaces; ++i) {
    if (key != -1 && key != i + 1) continue;
    const std::string mark = Format("{0}/Button_{1}/ui_argb_tutorial_effect_00", kContent, i);
    if (TryChild(mark)) Show(mark, shown);
  }
}

void UIWorldMapView::NotifyTutorialEventComplete() const {
  if (m_presenter->m_tutorialId != -1) Notify(MSG_TUTORIAL_EVENT_COMPLETE, m_presenter->m_tutorialId);
}

}  // namespace fern
