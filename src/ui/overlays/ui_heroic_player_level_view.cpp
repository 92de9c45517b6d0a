/*
 * Draws the home level panel and keeps its level, bar and score in step with the player's data for
 * the open mode. OnLoaded finds the nodes and wires them to the presenter; OnOpen subscribes to
 * messages and refreshes through SetPlayerLevel, which ends in ChangeShowingScore to run the
 * count. Earned score comes in by CoinModifyAnimation, which asks for a flight and schedules
 * OnScoreLanded for the same refresh with a bump. The refresh reads the player's total, not the
 * amount that flew, so running it twice adds nothing twice.
 */
#include "ui/overlays/ui_heroic_player_level_view.h"

#include <memory>
#include "account/views/ui_head_icon_part_view.h"
#include "checkin_mail/messages.h"
#include "config/localization.h"
#include "core/bus/message.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/score/rewarded_score_system.h"
#include "core/score/score_system_control.h"
#include "core/states/game_control.h"
#include "core/time/scheduler.h"
#include "persistence/messages.h"
#include "persistence/player.h"
#include "persistence/player/coin_proxy.h"
#include "persistence/player/coin_type.h"
#include "persistence/player/user_data_proxy.h"
#include "platform/draw/camera.h"
#include "platform/motion/tweens.h"
#include "platform/scene/node.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/text.h"
#include "progression/messages.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/messages.h"
#include "ui/overlays/ui_animation_input.h"
#include "ui/overlays/ui_heroic_player_level_presenter.h"
#include "ui/widgets/count_helper.h"
#include "ui/widgets/ui_arrow_control.h"

namespace fern {
namespace {

constexpr int kHeroicState = GameConstants::GAME_STATE_HEROIC_INSTANCE;
constexpr int kPetsEdenState = GameConstants::GAME_STATE_PETS_EDEN;
constexpr float kCountSeconds = 0.32f;
constexpr float kBumpScale = 1.2f;
constexpr float kBumpSeconds = 0.16f;
constexpr float kLandingShare = 0.7f;  // of the longest flight, when the panel takes the new score

// Coins of other types share the same message, so the panel uses this to pass over them.
bool IsScore(int64_t type) {
  return type == static_cast<int64_t>(CoinTypeEnum::Score_Heroic) ||
         type == static_cast<int64_t>(CoinTypeEnum::Score_PetsEden);
}

// The score system of the mode that is open, and its score; none outside the two.
struct ModeScore {
  ScoreSystem* system = nullptr;
  int score = 0;
};

// System and score are picked by the same state, so a score is never measured against the other
// mode's levels. The system is null when the player's data is not there yet or another state is
// open; callers test it before use.
ModeScore CurrentModeScore() {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  if (!player || !player->scoreSystem || !player->coin) return {};
  switch (GameControl::GetCurrentStateId()) {
    case kHeroicState: return {player->scoreSystem->scoreSystem_HeroicInstance.Get(), player->coin->Score_Heroic()};
    case kPetsEdenState: return {player->scoreSystem->scoreSystem_PetsEden.Get(), player->coin->Score_PetsEden()};
    default: return {};
  }
}

}  // namespace

void UIHeroicPlayerLevelView::OnCtor() { m_presenter = MakePresenter<UIHeroicPlayerLevelPresenter>(); }

void UIHeroicPlayerLevelView::OnLoaded() {
  m_transScoreArea = Child("Panel/LeftUp/ScoreArea");
  m_goScoreBg_Heroic = Child("Panel/LeftUp/ScoreArea/img_LevelBg/img_bg_0");
  m_goScoreBg_PetsEden = Child("Panel/LeftUp/ScoreArea/img_LevelBg/img_bg_1");
  m_sliderHeroicScore = Get<platform::Slider>("Panel/LeftUp/ScoreArea/slider_Level");
  m_textHeroicLevel = Get<platform::Text>("Panel/LeftUp/ScoreArea/img_LevelBg/text_PlayerLevel");
  m_textHomeName = Get<platform::Text>("Panel/LeftUp/ScoreArea/text_PlayerName");
  m_textScore = Get<platform::Text>("Panel/LeftUp/ScoreArea/text_Score");
  m_goLevelUpNext = Child("Panel/LeftUp/ScoreArea/LevelUpNext");
  m_textLevelUpNext = Get<platform::Text>("Panel/LeftUp/ScoreArea/LevelUpNext/text_LevelUpNext");
  m_goAnimationTemplate_0 = Child("Panel/LeftUp/ScoreArea/AnimationPrefab_0");
  m_goAnimationTemplate_1 = Child("Panel/LeftUp/ScoreArea/AnimationPrefab_1");
  m_btnSetting = Child("Panel/LeftUp/FunctionArea/btn_Setting");
  m_btnMail = Child("Panel/LeftUp/FunctionArea/btn_Mail");
  m_btnMonthlyCard = Child("Panel/LeftUp/FunctionArea/btn_Monthlycard");
  m_goCheckIn = Child("Panel/LeftUp/FunctionArea/btn_CheckInGate");
  m_goCloudSave = Child("Panel/LeftUp/FunctionArea/btn_CloudSave");
  m_uiHeadIconPart =
      Make<UIHeadIconPartView>(Child("Panel/LeftUp/HeadIconPart"), UIHeadIconPartView::Options{.showRedPoint = true});
  m_uiArrowControl = Child("Panel/LeftUp/Arrows")->GetComponent<UIArrowControl>();

  OnClick("Panel/LeftUp/FunctionArea/btn_Setting",
          {m_presenter.Get(), &UIHeroicPlayerLevelPresenter::OnSettingBtnClick});
  OnClick("Panel/LeftUp/FunctionArea/btn_Mail", {m_presenter.Get(), &UIHeroicPlayerLevelPresenter::OnMailBtnClick});
  // The presenter's setters take nodes, so they come after the lookups above.
  m_presenter->SetSettingMsgControl(m_btnSetting);
  m_presenter->SetMailMsgControl(m_btnMail);
  m_uiHeadIconPart->OnClickCalback_Action = {m_presenter.Get(), &UIHeroicPlayerLevelPresenter::OnClickHeadIcon};
  // The part is a button of its own; its tap reaches the panel through the action above.
  const Ptr<UIHeadIconPartView> head = m_uiHeadIconPart;
  OnClick("Panel/LeftUp/HeadIconPart", {this, [head] {
                                          // The action is read at each tap, so one assigned later
                                          // takes effect. Calling a copy keeps the running action
                                          // alive even if its handler replaces the member.
                                          const Action<> tapped = head->OnClickCalback_Action;
                                          tapped();
                                        }});
  m_presenter->SetMonthlyCard(m_btnMonthlyCard);
  m_presenter->SetCheckIn(m_goCheckIn);
  m_presenter->SetCloudSave(m_goCloudSave);
}

void UIHeroicPlayerLevelView::RefreshLocalization() {
  // Can be called before loading, when the text does not exist yet.
  if (!IsLoaded || !m_textHomeName) return;
  const Ptr<Player>& player = GameServer::GetInstance().player;
  std::string name = player && player->userDataProxy ? player->userDataProxy->GetUserHomeName() : std::string();
  // A player without a home name, or no player at all, gets the localized default title.
  if (name.empty()) name = Localization::GetInstance().Format("弹窗家园信息默认标题");
  m_textHomeName->SetText(name);
}

void UIHeroicPlayerLevelView::OnOpen(const Ptr<IUIModel>&) {
  m_presenter->RequestData();
  m_presenter->OnPanelOpen();
  whileOpen.Add(MSG_COIN_MODIFY_VALUE_ANIMATION, {this, &UIHeroicPlayerLevelView::CoinModifyAnimation});
  // A new home name shows at once, as the player typed it.
  whileOpen.Add(MSG_USERDATA_HOMENAME_EXCHANGE, {this, &UIHeroicPlayerLevelView::SetHomeName});
  SetPlayerLevel();
  // The mail subscription ends when the panel hides, so a change made meanwhile is caught up here.
  m_presenter->OnMailInfoChanged();
  whileOpen.Add(MSG_MAIL_REFRESHICONREDPOINT, {m_presenter.Get(), &UIHeroicPlayerLevelPresenter::OnMailInfoChanged});
  // The mode is read anew at each opening, as one panel serves both; outside the two modes neither
  // background shows.
  const int state = GameControl::GetCurrentStateId();
  SetActive(m_goScoreBg_Heroic, state == kHeroicState);
  SetActive(m_goScoreBg_PetsEden, state == kPetsEdenState);
  // Until the game has its mailbox screen, its button stays away rather than do nothing.
  SetActive(m_btnMail, UIManager::GetInstance().IsRegistered(UIDefine::UIMailView));
}

void UIHeroicPlayerLevelView::OnHide() {
  m_presenter->OnPanelHide();
  // Drops the subscriptions that OnOpen adds; left in place, they would pile up with each opening
  // and answer a message more than once.
  whileOpen.Clear();
}

void UIHeroicPlayerLevelView::OnOpenAnimationDone() { m_uiHeadIconPart->SetCurrentHeadIcon_Frame(); }

void UIHeroicPlayerLevelView::SetPlayerLevel() {
  // Before the panel's first opening there is nothing to refresh; that opening refreshes it.
  if (!IsLoaded) return;
  // Without a score system the panel reads level 1 with an empty bar.
  int level = 1;
  float progress = 0;
  const ModeScore mode = CurrentModeScore();
  if (mode.system) {
    // One call gives both figures: the level is returned and the share of it already filled is
    // written to progress.
    level = mode.system->GetLevelByScore(mode.score, &progress);
    // A score of 0 hides the figure altogether, while the bar and the level stay.
    m_textScore->GetNode().SetActive(mode.score > 0);
  }
  m_sliderHeroicScore->SetValue(progress);
  m_textHeroicLevel->SetText(std::to_string(level));
  // A score at the top of its level still belongs to it: the level comes with the next point, so a full bar says so
  // rather than look stuck.
  const bool full = mode.system && progress >= 1 && level < mode.system->MaxLevel();
  // At the highest level a full bar has no next level to announce, so the note stays hidden. With
  // 10 levels, a full level 4 announces 5 and a full level 10 announces nothing.
  SetActive(m_goLevelUpNext, full);
  if (full) m_textLevelUpNext->SetText(Localization::GetInstance().Format("主界面等级满条提示", level + 1));
  ChangeShowingScore();
  // The panel now has the current score, so no flight is owed a refresh any more.
  ReceivedAnimationMsg = false;
}

// Turns the total score into a count within the current level and runs the text towards it. For a
// level from 101 to 250, a score of 101 gives a target of 1 and 250 gives 150, out of a span of
// 150. For a first level from 0 to 100, a score of 40 gives 40 out of 100.
void UIHeroicPlayerLevelView::ChangeShowingScore() {
  if (!IsLoaded) return;
  const ModeScore mode = CurrentModeScore();
  const int min = mode.system ? mode.system->GetCurrentLevelMinValueOfScore() : 0;
  const int max = mode.system ? mode.system->GetCurrentLevelMaxValueOfScore() : 0;
  // The first level counts from 0; every later one counts its first point as 1.
  const int first = min != 0 ? 1 : 0;
  const int target = mode.score - min + first;
  const int span = max - min + first;
  // Two counts running at once would both write m_currentShowingScore and make the text jump
  // between them.
  if (m_tween.IsPlaying()) m_tween.Kill();
  // A new level counts up from its own start: run down from the last level's count, the text would read figures of
  // the new span that the player never had.
  if (min != m_countedLevelMin) {
    // Remembered so that further score within the same level carries on from the figure on show
    // instead of starting over.
    m_countedLevelMin = min;
    m_currentShowingScore = 0;
  }
  const Ref<platform::Text> text = m_textScore;
  // The count starts from m_currentShowingScore, which each step updates, so a count cut short
  // goes on from where it stopped. The span is captured by value and stays that of the level the
  // count was started for.
  m_tween = platform::TweenInt({this, [this] { return m_currentShowingScore; }},
                               {this,
                                [this, text, span](int value) {
                                  m_currentShowingScore = value;
                                  if (text) text->SetText(CountHelper::Convert_HeroicScore_2_String(value, span));
                                }},
                               target, kCountSeconds)
                .SetTarget(this);
}

void UIHeroicPlayerLevelView::CoinModifyAnimation(int64_t type, int num, Vec3 screenPosition, Action<float> action) {
  if (!IsScore(type)) return;
  // Set before the panel's state is looked at; SetPlayerLevel clears it once the score has been
  // taken.
  ReceivedAnimationMsg = true;
  if (m_uiPanelState == UIPanelState::Hide) {
    // A hidden panel has nothing to fly to, so it takes the score without a flight.
    SetPlayerLevel();
    return;
  }
  if (m_uiPanelState != UIPanelState::Open) return;

  UIAnimationInput input;
  // Each mode has its own flying icon; a state other than the heroic one takes the second.
  input.ItemTemplate =
      GameControl::GetCurrentStateId() == kHeroicState ? m_goAnimationTemplate_0 : m_goAnimationTemplate_1;
  input.FromScreenPos = screenPosition;
  // The target is the level figure, projected with the UI camera because the panel is drawn by it.
  input.ToScreenPos = UIManager::GetInstance().UICamera()->WorldToScreenPoint(m_textHeroicLevel->GetNode().Position());
  input.Count = num;
  // Shared with the answer below, which may outlive this call and so must not point at a local. It
  // is read right after Notify, so an answer counts here if it comes before Notify returns.
  const auto answered = std::make_shared<bool>(false);
  Notify(MSG_COMMON_FLY_ANIMATION, input,
         Action<UIAnimationOutput>{this, [this, answered, action](UIAnimationOutput output) {
                                     *answered = true;
                                     // The caller gets the whole flight time even when nothing
                                     // flew, and the full figure rather than the shortened delay
                                     // used below.
                                     if (action) action(output.LifeTime);
                                     if (!output.Go) return;  // nothing flew: taken at once below
                                     // Seconds become milliseconds, cut to the landing share: a
                                     // flight of 1.5 seconds refreshes the panel after about 1050.
                                     const auto delay = static_cast<int64_t>(output.LifeTime * 1000 * kLandingShare);
                                     Scheduler::GetInstance().Schedule(delay,
                                                                       {this, &UIHeroicPlayerLevelView::OnScoreLanded},
                                                                       TimeType::LocalTimeIngorePause);
                                   }});
  // Nothing flies for a count of none, and then no flight answers: the panel takes the score at once.
  if (!*answered || num <= 0) SetPlayerLevel();
}

void UIHeroicPlayerLevelView::OnScoreLanded() {
  SetPlayerLevel();
  if (!m_transScoreArea) return;
  if (m_tween1.IsPlaying()) m_tween1.Kill();
  // A bump stopped halfway leaves the area enlarged. Without this reset the next one would start
  // from that size and return to it, and the area would stay too large.
  m_transScoreArea->SetLocalScale(Vec3(1));
  // Two yoyo loops grow the area to 1.2 and bring it back to 1. At 0.16 seconds each they take
  // 0.32, as long as the score's count.
  m_tween1 = platform::TweenScale(*m_transScoreArea, kBumpScale, kBumpSeconds)
                 .SetLoops(2, platform::LoopType::Yoyo)
                 .SetTarget(this);
}

void UIHeroicPlayerLevelView::SetHomeName(const std::string& name) {
  if (m_textHomeName) m_textHomeName->SetText(name);
}

Vec3 UIHeroicPlayerLevelView::GetCheckInBtnPos() const { return m_presenter->GetCheckInBtnPos(); }

}  // namespace fern
