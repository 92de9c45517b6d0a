/*
 * Shows the result of a finished level and leads out of it. OnOpen copies the model and the
 * player's times into the presenter, whose RequestData resets a lost run and then calls ShowData
 * back, so the fields must be filled first. A win starts its time counter only when the opening
 * animation is done, and Update drives it until the full time is reached. Close announces the next
 * level and closes the view.
 */
#include "progression/views/ui_level_complete_view.h"

#include <algorithm>

#include "config/table_datas.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/sound/sound_manager.h"
#include "core/time/time_helper.h"
#include "persistence/player.h"
#include "platform/draw/particle_system.h"
#include "progression/level_control.h"
#include "progression/views/ui_level_complete_model.h"
#include "ranking/level_activity_control.h"
#include "tasks/task_control.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

constexpr float kCountSeconds = 1.18f;
constexpr char kWon[] = "Panel/CompletePanel/img_Complete";
constexpr char kLost[] = "Panel/CompletePanel/img_Faild";
constexpr char kThisTime[] = "Panel/CompletePanel/btn_ThisIntegral";
constexpr char kBestTime[] = "Panel/CompletePanel/btn_MaxIntegral";
constexpr char kHint[] = "Panel/CompletePanel/text_Hint";

std::string Clock(float seconds) { return TimeHelper::GetNotHourTimeFormat(static_cast<int>(seconds)); }

}  // namespace

void UILevelCompletePresenter::RequestData() {
  // Only a loss resets anything; other results pass straight on to the view. The player and each
  // control may be absent, and each is skipped on its own.
  if (completeStuta == LevelCompleteStuta::Failed) {
    const Ptr<Player>& player = GameServer::GetInstance().player;
    if (player) {
      if (player->taskControl) player->taskControl->ResetLevelTask(levelId);
      if (player->levelControl) player->levelControl->LevelReset(levelId);
      // The lost run ends too, or the next visit would inherit its time, stars and count.
      if (player->levelActivityControl) player->levelActivityControl->SetOnGoingLevel(false, levelId);
    }
  }
  View().ShowData(nullptr);
}

void UILevelCompleteView::OnCtor() { m_presenter = MakePresenter<UILevelCompletePresenter>(); }

void UILevelCompleteView::OnLoaded() {
  OnClick("Panel", {this, &UILevelCompleteView::Close});
  SetupParticle(Child(Format("{0}/Image/UILevelCompleteViewComplete", kWon)));
  SetupParticle(Child(Format("{0}/Image/UILevelCompleteViewFaild", kLost)));
}

void UILevelCompleteView::OnOpen(const Ptr<IUIModel>& args) {
  CloseShopView();
  const Ptr<UILevelCompleteModel> model = args.As<UILevelCompleteModel>();
  if (!model) return;
  // The counter and the panels go back to their start, so nothing of an earlier opening shows and
  // SetLevelComplete only has to reveal what it needs.
  score = 0;
  timer = 0;
  isScroll = false;
  for (const Path part : {kWon, kLost, kThisTime, kBestTime, kHint}) Hide(part);
  const Ptr<Player>& player = GameServer::GetInstance().player;
  const LevelActivityControl* runs = player ? player->levelActivityControl.Get() : nullptr;
  // 0 stands for no earlier best, and also for a missing player or control.
  m_presenter->highestUserTime =
      player && player->levelControl ? player->levelControl->BestTimeShown(model->levelId) : 0;
  m_presenter->completeStuta = model->state;
  m_presenter->levelId = model->levelId;
  m_presenter->star = model->star;
  // Read before RequestData, because a loss ends the run there and its time goes with it.
  m_presenter->currentUserTime = runs ? runs->GetLevelCurrUseTime(model->levelId) : 0;
  m_presenter->RequestData();
}

void UILevelCompleteView::ShowData(const Ptr<IUIModel>&) { SetLevelComplete(); }

void UILevelCompleteView::SetLevelComplete() {
  const UILevelCompletePresenter& run = *m_presenter;
  SoundManager& sounds = SoundManager::GetInstance();
  bool success = false;
  switch (run.completeStuta) {
    case LevelCompleteStuta::Succeed: {
      Show(kWon);
      // With 2 stars won, Star_0 and Star_1 are lit and Star_2 is not.
      for (int i = 0; i < 3; ++i) Part(Format("{0}/Stars/Star_{1}", kWon, i)).Show("On", i < run.star);
      sounds.PlayOneshotSound(TableDatas::GetDataLevel(run.levelId, "SuccessSound"));
      Show(kThisTime);
      Show(kBestTime);
      SetText(Format("{0}/text_Num", kThisTime), "00:00");
      // The lower of the two times is shown, with 0 counting as none: 65 against 80 shows 65,
      // against 60 shows 60, and against 0 shows 65.
      const bool newBest = run.highestUserTime == 0 || run.highestUserTime > run.currentUserTime;
      SetText(Format("{0}/text_Num", kBestTime), Clock(newBest ? run.currentUserTime : run.highestUserTime));
      success = true;
      break;
    }
    case LevelCompleteStuta::Failed:
      Show(kLost);
      sounds.PlayOneshotSound(TableDatas::GetDataLevel(run.levelId, "FailedSound"));
      break;
    default: return;
  }
  const Ptr<Player>& player = GameServer::GetInstance().player;
  if (player && player->levelActivityControl) {
    player->levelActivityControl->SendEndLevelBI(run.levelId, success, run.currentUserTime, run.star);
  }
}

void UILevelCompleteView::OnOpenAnimationDone() {
  isScroll = m_presenter->completeStuta == LevelCompleteStuta::Succeed;
  Show(kHint);
}

void UILevelCompleteView::Update(float deltaTime) { UpdateScore(deltaTime); }

// Counts this run's time up from nought within 1.18 seconds, and hails a best time when it gets there.
void UILevelCompleteView::UpdateScore(float elapsed) {
  if (!isScroll) return;
  const UILevelCompletePresenter& run = *m_presenter;
  // The target and the score are both cut to whole seconds, so the exact comparison of floats
  // below can succeed.
  const float target = static_cast<float>(static_cast<int>(run.currentUserTime));
  if (score != target) {
    timer += elapsed;
    const float t = std::min(timer / kCountSeconds, 1.0f);
    // Each step starts from the score already reached, and t is capped at 1, where the score lands
    // on the target. For a time of 65.7 the target is 65: a first step with t at 0.5 gives 32, and
    // t at 1 gives 65.
    score = static_cast<float>(static_cast<int>(score + (run.currentUserTime - score) * t));
    SetText(Format("{0}/text_Num", kThisTime), Clock(score));
  }
  if (score != target) return;
  isScroll = false;
  if (run.currentUserTime <= run.highestUserTime) SoundManager::GetInstance().PlayOneshotSound("sound_breakrecord");
}

void UILevelCompleteView::Close() {
  // A tap while an animation runs is ignored, so the level change is sent only from a settled
  // view.
  if (animationState != AnimationState::None) return;
  Notify(MSG_GAME_LEVELTOLEVEL, GameConstants::HeroicInstanceLevelID);
  UIManager::GetInstance().Close(UIDefine::UILevelCompleteView, true);
}

void UILevelCompleteView::RefreshLocalization() {
  SetLocalized(Format("{0}/text_Name", kThisTime), "关卡结算文字1");
  SetLocalized(Format("{0}/text_Name", kBestTime), "普通关卡信息界面内容6");
  SetLocalized(kHint, "普通关卡结算界面内容3");
}

void UILevelCompleteView::CloseShopView() const {
  UIManager& views = UIManager::GetInstance();
  if (views.PanelIsOpen(UIDefine::UIShopView_new)) views.Close(UIDefine::UIShopView_new);
}

}  // namespace fern
