/*
 * Fills two screens about the player's home: a corner part with head icon, name, level and
 * population, and a home information window whose name can be edited. In both, the view makes its
 * presenter in OnCtor, binds clicks to it in OnLoaded and subscribes it to coin changes in OnOpen.
 * The presenter then reads the current figures from the player held by GameServer and writes them
 * back through the view. Tips are not drawn here but sent out as a model with
 * MSG_UI_TIPSPANEL_OPEN.
 */
#include "account/views/ui_personal_info_view.h"

#include "account/views/home_name_field.h"
#include "account/views/ui_head_icon_part_view.h"
#include "ads_analytics/bi_event_helper.h"
#include "ads_analytics/bi_types.h"
#include "base/format.h"
#include "base/parse.h"
#include "config/localization.h"
#include "config/table_row.h"
#include "core/bus/game_notifycation.h"
#include "core/game_server.h"
#include "core/score/score_system.h"
#include "core/score/score_system_control.h"
#include "level/level_persistent_controller.h"
#include "map/map_statistics.h"
#include "persistence/levels/level_cache_manager.h"
#include "persistence/messages.h"
#include "persistence/player.h"
#include "persistence/player/coin_proxy.h"
#include "persistence/player/coin_type.h"
#include "persistence/player/star_proxy.h"
#include "persistence/player/user_data_proxy.h"
#include "platform/draw/particle_system.h"
#include "platform/widgets/text.h"
#include "platform/widgets/text_field.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/messages.h"
#include "ui/overlays/ui_little_tips_model.h"

namespace fern {
namespace {

constexpr int kStarTotalRow = 12;
// Kept as a 64-bit number so that it compares directly with the figure carried by
// MSG_COIN_MODIFY_VALUE.
constexpr int64_t kPopulation = static_cast<int64_t>(CoinTypeEnum::DragonPower);

// Looked up on each use and not stored; the result may be null, so callers check it first.
Player* ThePlayer() { return GameServer::GetInstance().player.Get(); }

// Without a player or a coin proxy the population counts as 0, which is a value the screens do
// show.
int Population() {
  Player* player = ThePlayer();
  return player && player->coin ? player->coin->DragonPower() : 0;
}

int HomeScore() {
  Player* player = ThePlayer();
  return player && player->coin ? player->coin->Score() : 0;
}

}  // namespace

// The player-level part.

void UIPlayerLevelView::OnCtor() { m_presenter = MakePresenter<UIPlayerLevelPresenter>(); }

// The callbacks take the raw presenter pointer, so OnCtor has to run before this.
void UIPlayerLevelView::OnLoaded() {
  head = Make<UIHeadIconPartView>(Child("btn_Head"), UIHeadIconPartView::Options{.enableClick = true});
  head->OnClickCalback_Action = {m_presenter.Get(), &UIPlayerLevelPresenter::OnHeadClick};
  OnClick("btn_Level", {m_presenter.Get(), &UIPlayerLevelPresenter::OnLevelClick});
}

void UIPlayerLevelView::OnOpen(const Ptr<IUIModel>&) {
  whileOpen.Add(MSG_COIN_MODIFY_VALUE, {m_presenter.Get(), &UIPlayerLevelPresenter::OnCoinChanged});
  // The new name travels in the message itself, so the label changes without asking the player
  // data again.
  whileOpen.Add(MSG_USERDATA_HOMENAME_EXCHANGE, {this, [this](std::string name) { SetText("text_PlayerName", name); }});
  m_presenter->Open();
}

void UIPlayerLevelView::ShowPopulation(int population) const { SetText("text_Population", population); }

// Population falls back to 0 without a player, while name and level keep the text they had. The
// head part must exist already, as it is used without a check.
void UIPlayerLevelPresenter::Open() {
  UIPlayerLevelView& view = View();
  view.ShowPopulation(Population());
  view.head->SetCurrentHeadIcon_Frame();
  Player* player = ThePlayer();
  if (player && player->userDataProxy) view.SetText("text_PlayerName", player->userDataProxy->GetUserHomeName());
  if (player && player->scoreSystem) view.SetText("text_PlayerLevel", player->scoreSystem->HomeLevel());
}

// The message serves other coin figures too, so those are passed over; the total is read afresh
// and not taken from the message.
void UIPlayerLevelPresenter::OnCoinChanged(int64_t figure, int) {
  if (figure == kPopulation) View().ShowPopulation(Population());
}

void UIPlayerLevelPresenter::OnHeadClick() {
  BIEventHelper::SendClickBtnEvent(BI::BIButtonType::LeftTop_UserInfo);
  UIManager::GetInstance().Open(UIDefine::UIPersonalInfoView);
}

void UIPlayerLevelPresenter::OnLevelClick() {
  Player* player = ThePlayer();
  if (!player || !player->scoreSystem) return;
  const ScoreSystem_Normal& scores = *player->scoreSystem->scoreSystem_Normal;
  const int score = HomeScore();
  const int level = scores.GetHomeLevelByScore(score);
  const int low = scores.GetTargetLevelMinScore(level);
  const int high = scores.GetTargetLevelTotleScore(level);
  auto tips = Make<UILittleTipsModel>(UILittleTipsModel::TipsType::UPGRADE_SLIDER);
  tips->trans = View().Child("btn_Level");
  // Both numbers are counted from the level's lowest score, with one added. A level from 100 to
  // 199 and a score of 150 give 51 of 100, and a player who has just reached 100 shows 1, not 0.
  tips->currentScore = score - low + 1;
  tips->nextLevelScore = high - low + 1;
  Notify(MSG_UI_TIPSPANEL_OPEN, tips);
}

// The home information.

void UIPersonalInfoView::OnCtor() { m_presenter = MakePresenter<UIPersonalInfoPresenter>(); }

void UIPersonalInfoView::OnLoaded() {
  OnClick("btn_Star", {m_presenter.Get(), &UIPersonalInfoPresenter::OnStarClick});
  const Ref<platform::TextField> name = Get<platform::TextField>("input_Name");
  HomeNameField::Watch(name, Get<platform::Text>("text_NameCount"), {}, {}, Get<platform::Text>("text_NameLeftOut"));
  // Submitting and ending the edit share one handler, so a name is also taken when the player just
  // leaves the field.
  name->onSubmit.Add({m_presenter.Get(), &UIPersonalInfoPresenter::OnNameSubmit});
  name->onEndEdit.Add({m_presenter.Get(), &UIPersonalInfoPresenter::OnNameSubmit});
}

// Puts the stored name back into the field, then updates the length count itself, because the text
// was set silently.
void UIPersonalInfoView::RefreshLocalization() {
  Player* player = ThePlayer();
  if (player && player->userDataProxy) {
    Get<platform::TextField>("input_Name")->SetTextSilently(player->userDataProxy->GetUserHomeName());
  }
  HomeNameField::ShowLength(*Get<platform::TextField>("input_Name"), *Get<platform::Text>("text_NameCount"));
  const Ref<platform::Text>& placeholder = Get<platform::TextField>("input_Name")->Placeholder();
  if (placeholder) placeholder->SetText(Localization::GetInstance().Format("弹窗家园信息默认输入字"));
}

void UIPersonalInfoView::OnOpen(const Ptr<IUIModel>&) {
  whileOpen.Add(MSG_COIN_MODIFY_VALUE, {m_presenter.Get(), &UIPersonalInfoPresenter::OnCoinChanged});
  m_presenter->Open();
  Get<platform::ParticleSystem>("fx_LightSpot")->Play();
}

// Ends the effect that OnOpen started.
void UIPersonalInfoView::OnHide() { Get<platform::ParticleSystem>("fx_LightSpot")->Stop(); }

void UIPersonalInfoView::Show(const UIPersonalInfoModel& model) const {
  // A negative number means "leave the text as it is"; 0 is written like other values.
  const auto number = [this](std::string_view path, int value) {
    if (value >= 0) SetText(path, value);
  };
  number("text_Population", model.population);
  number("text_Star", model.levelStar);
  number("text_Score", model.homelandScore);
  SetText("text_Plots", Format("{0}/{1}", model.curCell, model.maxCell));
}

void UIPersonalInfoView::ShowPopulation(int population) const {
  if (population >= 0) SetText("text_Population", population);
}

// Sets each field of the model again, so nothing from an earlier opening stays on screen.
void UIPersonalInfoPresenter::Open() {
  Player* player = ThePlayer();
  model.population = Population();
  model.levelStar = player && player->star ? player->star->Star() : 0;
  model.homelandScore = HomeScore();
  model.curCell = 0;
  model.maxCell = 0;
  const Ptr<ILevelCacheProxy>& levels = GameServer::GetInstance().levelPersist;
  const Ptr<LevelPersistentController> homeland = levels ? levels->homeland() : nullptr;
  // Plots stay at 0/0 while the homeland or its statistics are not there. Otherwise 40 normal
  // cells among 60 unlocked ones show as 40/60.
  if (homeland && homeland->statistics) {
    model.maxCell = static_cast<int>(homeland->statistics->GetUnlockedCells().size());
    model.curCell = homeland->statistics->normalCellCount;
  }
  View().Show(model);
}

// Here the message's own value is shown, without reading the coin proxy again.
void UIPersonalInfoPresenter::OnCoinChanged(int64_t figure, int value) {
  if (figure == kPopulation) View().ShowPopulation(value);
}

void UIPersonalInfoPresenter::OnStarClick() {
  // The total starts at -1 and is read from the table at the first tap, then kept. A cell that
  // can't be parsed gives 0, which is still below 1, so the next tap reads the table again.
  if (m_totleScore < 1)
    m_totleScore = TryParseInt(TableRow("table_baseconfig", kStarTotalRow).Get("Parameter1")).value_or(0);
  auto tips = Make<UILittleTipsModel>(UILittleTipsModel::TipsType::SCORE_PERSONAL_VIEW);
  tips->trans = View().Child("btn_Star");
  Player* player = ThePlayer();
  tips->currentScore = player && player->star ? player->star->Star() : 0;
  tips->totleScore = m_totleScore;
  Notify(MSG_UI_TIPSPANEL_OPEN, tips);
}

void UIPersonalInfoPresenter::OnNameSubmit(const std::string& name) {
  Player* player = ThePlayer();
  // An empty name is ignored and the stored one stays.
  if (!name.empty() && player && player->userDataProxy) player->userDataProxy->ExchangeUserHomeName(name);
}

}  // namespace fern
