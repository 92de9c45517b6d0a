/*
 * Runs the dialog that asks what to do with a level being left. Opening it stores the level's id
 * in the presenter, and reset and exit later act on that id. Continue only closes the dialog, exit
 * syncs the level and changes to the heroic instance, and replay goes through a second popup whose
 * confirm button does the actual reset. The description depends on the level's entry cost, so it
 * is built on opening and again when the language is refreshed.
 */
#include "progression/views/ui_exit_level_view.h"

#include "config/localization.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "level/messages.h"
#include "persistence/player.h"
#include "progression/level_control.h"
#include "ranking/level_activity_control.h"
#include "tasks/task_control.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/core/ui_model.h"
#include "ui/messages.h"
#include "ui/popups/ui_pure_text_pop_up_model.h"

namespace fern {
namespace {

constexpr char kButtons[] = "Panel/img_Bg/Down";
constexpr char kDesc[] = "Panel/img_Bg/text_Desc";

}  // namespace

void UIExitLevelPresenter::OnBtnContinue() const { UIManager::GetInstance().Close(UIDefine::UIExitLevelView); }

// Nothing is reset here. The cancel button has no callback, so cancelling leaves the run
// untouched, with this dialog already closed.
void UIExitLevelPresenter::OnResetLevelClick() const {
  UIManager::GetInstance().Close(UIDefine::UIExitLevelView);
  const Ptr<UIPureTextPopUpModel> model = Make<UIPureTextPopUpModel>(UIPureTextPopUpModel::SubType::RESET_LEVEL);
  model->AddButtonCB(PopUpButtonType::RESET, {this, &UIExitLevelPresenter::ResetLevel});
  model->AddButtonCB(PopUpButtonType::CANCLE, nullptr);
  Notify(MSG_UI_OPEN_POPUPPANEL, Ptr<UIPopUpBaseModel>(model));
}

void UIExitLevelPresenter::ResetLevel(bool) const {
  // Read once before the first message goes out, so that task, score and report all concern the
  // same level whatever the listeners do.
  const int levelId = CurrentLevelId;
  Notify(MSG_LEVEL_COMPLETE, LevelCompleteStuta::Reset);
  const Ptr<Player>& player = GameServer::GetInstance().player;
  if (player && player->taskControl) player->taskControl->ResetLevelTask(levelId);
  // The score goes with the run, or the next one would start from it.
  if (player && player->levelControl) player->levelControl->SetOnGoingScoreNum(levelId, 0);
  if (player && player->levelActivityControl) {
    player->levelActivityControl->SetOnGoingLevel(false, levelId);
    // The report carries 2 for a run thrown away, where OnBtnExit sends 1 for a run that is kept.
    player->levelActivityControl->SendExitLevelBI(levelId, 2);
  }
  Notify(MSG_GAME_LEVELTOLEVEL, GameConstants::HeroicInstanceLevelID);
}

void UIExitLevelPresenter::OnBtnExit() const {
  UIManager::GetInstance().Close(UIDefine::UIExitLevelView);
  const Ptr<Player>& player = GameServer::GetInstance().player;
  if (player && player->levelActivityControl) player->levelActivityControl->SendExitLevelBI(CurrentLevelId, 1);
  Notify(MSG_LEVEL_COMPLETE, LevelCompleteStuta::Sync);
  Notify(MSG_GAME_LEVELTOLEVEL, GameConstants::HeroicInstanceLevelID);
}

void UIExitLevelView::OnCtor() { m_presenter = MakePresenter<UIExitLevelPresenter>(); }

void UIExitLevelView::OnLoaded() {
  const UIElement buttons = Part(kButtons);
  buttons.OnClick("btn_Continue", {m_presenter.Get(), &UIExitLevelPresenter::OnBtnContinue});
  buttons.OnClick("btn_Replay", {m_presenter.Get(), &UIExitLevelPresenter::OnResetLevelClick});
  buttons.OnClick("btn_Exit", {m_presenter.Get(), &UIExitLevelPresenter::OnBtnExit});
}

void UIExitLevelView::OnOpen(const Ptr<IUIModel>& args) {
  // A model of another type leaves the id as it was. The id has to be set before ShowRestartCost,
  // which looks up the cost by it.
  if (const Ptr<UILevelModel> level = args.As<UILevelModel>()) m_presenter->CurrentLevelId = level->levelId;
  ShowRestartCost();
}

// A fresh start pays the level's entry again, which for many levels is nothing at all. The entry is paid in the
// levels' own currency (the flame of the currency bar), so the words name that one by its own name.
void UIExitLevelView::ShowRestartCost() const {
  // A row without a cost counts as free. A cost of 5 picks the text with two arguments, 5 and the
  // currency's name; a cost of 0 picks the free text, which takes the name alone.
  const int cost = TableRow("table_level", m_presenter->CurrentLevelId).Int("EnergyExpend", 0);
  const std::string currency =
      Localize(TableRow("table_token", GameConstants::GAMEOBJECT_FIGURE_PHYSICAL_VALUE).Text("NameKey"));
  if (cost > 0) {
    SetLocalized(kDesc, "退出关卡说明", cost, currency);
  } else {
    SetLocalized(kDesc, "退出关卡说明免费", currency);
  }
}

void UIExitLevelView::RefreshLocalization() {
  const UIElement buttons = Part(kButtons);
  buttons.SetLocalized("btn_Continue/Text (TMP)", "按钮继续");
  buttons.SetLocalized("btn_Replay/Text (TMP)", "按钮重置关卡");
  buttons.SetLocalized("btn_Exit/Text (TMP)", "按钮直接退出");
  ShowRestartCost();
}

}  // namespace fern
