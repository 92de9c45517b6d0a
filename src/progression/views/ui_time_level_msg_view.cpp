#include "progression/views/ui_time_level_msg_view.h"

#include <algorithm>

#include "ads_analytics/ad_system.h"
#include "ads_analytics/bi_event_helper.h"
#include "ads_analytics/obtain_path.h"
#include "ai/energy/physical_proxy.h"
#include "base/format.h"
#include "config/localization.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/time/time_helper.h"
#include "packs/energy_pack_system.h"
#include "persistence/player.h"
#include "persistence/player/coin_helper.h"
#include "platform/draw/particle_system.h"
#include "platform/scene/node.h"
#include "platform/widgets/image.h"
#include "progression/level_control.h"
#include "progression/messages.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/messages.h"
#include "ui/popups/ui_common_pop_up_model.h"
#include "ui/widgets/ui_common_tools.h"

namespace fern {
namespace {

constexpr char kBegin[] = "Panel/Down/btn_GameBegin";
constexpr Color kDefaultColor{1, 1, 1, 1};
constexpr Color kIsPassColor{230 / 255.0f, 200 / 255.0f, 175 / 255.0f, 1};
constexpr int kArticlePreview = 1;
constexpr int kCreaturePreview = 2;
constexpr int kDiamonds = 8;
constexpr int kEnergyType = 1009;

int StarsOf(int levelId) {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  return player && player->levelControl ? player->levelControl->GetLevelStarNum(levelId) : 0;
}

std::string TimeLimit(const TableRow& level, int star) {
  return TimeHelper::GetHaveHourTimeFormat(level.Int(Format("LimitingTime{0}", star), 0));
}

// In the player's language: a creature's name column holds a text key, an article's its English name beside its key.
std::string CreatureName(const TableRow& row) {
  const std::string name = row.Text("Name");
  return Localize(name.empty() ? row.Text("NameKey") : name);
}

std::string ArticleName(const TableRow& row) {
  const std::string key = row.Text("Namekey");
  return key.empty() ? row.Text("Name") : Localize(key);
}

}  // namespace

// ---- One star's reward

void UITimeLevelRewardItem::SetData(const std::string& name, const std::string& id, const std::string& count,
                                    const std::string& showCount, const std::string& time) const {
  SetText("img_Bg/img_NameBg/text_Name", name);
  SetItem("img_Bg/img_ShowBg/img_Show", std::stoi(id));
  const bool show = showCount == "true";
  Show("img_Bg/img_Msg", show);
  if (show) SetText("img_Bg/img_Msg/text_Num", count);
  Show("img_Bg/img_Ok", !show);
  Get<platform::Image>("img_Bg")->SetColor(show ? kDefaultColor : kIsPassColor);
  Show("img_Bg/time_Msg", !time.empty());
  if (!time.empty()) SetText("img_Bg/time_Msg/text_Time", time);
}

// ---- The presenter

void UITimeLevelMsgPresenter::RequestData() {
  UIBasePresenter::RequestData();
  model->path.clear();
  View().SetLevelName(LevelId);
  View().SetTargetTimer(GetTargetTimewr());
  GetPreviewReward();
  needPhy = TableRow("table_level", LevelId).Int("EnergyExpend", 0);
  View().ShowData(model);
}

std::string UITimeLevelMsgPresenter::GetTargetTimewr() const {
  const int next = std::min(StarsOf(LevelId) + 1, 3);
  return TimeLimit(TableRow("table_level", LevelId), next);
}

void UITimeLevelMsgPresenter::GetPreviewReward() const {
  const TableRow level("table_level", LevelId);
  const int stars = StarsOf(LevelId);
  for (int i = 1; i <= 3; ++i) {
    const int type = level.Int(Format("PreviewReward{0}Type", i), 0);
    const int id = level.Int(Format("PreviewReward{0}Id", i), -1);
    if (type == kCreaturePreview) {
      const TableRow creature("table_creature", id);
      model->path.insert(model->path.end(), {CreatureName(creature), ToText(id), creature.Text("Population"),
                                             stars < i ? "true" : "false"});
    } else if (type == kArticlePreview) {
      const TableRow article("table_article", id);
      model->path.insert(model->path.end(), {ArticleName(article), ToText(id), "", "false"});
    } else {
      // A star without a reward to show: its slot stays hidden.
      model->path.insert(model->path.end(), {"", "", "", "", ""});
      continue;
    }
    model->path.push_back(stars < i ? std::string() : TimeLimit(level, i));
  }
}

void UITimeLevelMsgPresenter::OnBtnBeginClick() {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  if (needPhy != -1 && player && player->physical &&
      player->physical->OperationCoin(needPhy, MonitorOperation::Minus, BI::ObtainPath::进入关卡)) {
    EnterLevel();
    return;
  }
  if (!EnergyPackSystem::GetInstance().ShowEnergyPackView_EnterLevel(
          {this, &UITimeLevelMsgPresenter::PhysicalIsEnough})) {
    PhysicalIsEnough();
  }
}

void UITimeLevelMsgPresenter::PhysicalIsEnough() const {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  if (!player || !player->physical) return;
  PhysicalProxy& energy = *player->physical;
  const int missing = needPhy - energy.Physical();
  if (missing <= 0) return;
  const Ptr<UICommonPopUpModel> popup =
      Make<UICommonPopUpModel>(UICommonPopUpModel::SubType::PHYSICAL_POEWR_NOT_ENOUGH);
  popup->CoinObtainPath = BI::ObtainPath::购买火把;
  if (const TableRow price("table_level_energy", missing); price) {
    popup->costType = kDiamonds;
    popup->costValue = price.Int("Diamond", 0);
  }
  if (energy.TimeStamp() > 0) {
    popup->countDownTime =
        static_cast<int>(energy.TimeInterval() + energy.TimeStamp() - TimeHelper::GetTimeStamp(false));
  }
  popup->showAuthorizationTipsButton = true;
  const int levelId = LevelId;
  popup->AddButtonCB(PopUpButtonType::BUY,
                     {this, [this, missing](bool paid) {
                        if (!paid) {
                          UICommonTools::GetInstance().ShowCommonTips(Localize("屏幕文字精灵粉尘不足"));
                          return;
                        }
                        const Ptr<Player>& owner = GameServer::GetInstance().player;
                        CoinHelper::OperationNumber(kEnergyType, owner->physical->Physical(), MonitorOperation::Minus,
                                                    BI::ObtainPath::进入关卡);
                        BIEventHelper::level.strength_expend = missing;
                        EnterLevel();
                      }});
  popup->AddButtonCB(PopUpButtonType::BACK, {this, [levelId](bool) {
                                               (void)levelId;
                                               UIManager& views = UIManager::GetInstance();
                                               views.Close(UIDefine::UISelectionLevelView);
                                               views.Close(UIDefine::UITimeLevelMsgView);
                                               Notify(MSG_GAME_OUTPOSTTOLEVEL, GameConstants::HomeLandLevelID);
                                             }});
  AdSystem& adverts = AdSystem::GetInstance();
  if (energy.PhysicalAdIsReady() && adverts.AdIsReady(energy.AdId(), true)) {
    adverts.NotifyBI(energy.AdId(), eBI_AD_STEP::入口展示);
    popup->AddButtonCB(PopUpButtonType::VIDEO, {this, [](bool) {
                                                  const Ptr<Player>& owner = GameServer::GetInstance().player;
                                                  if (owner && owner->physical) owner->physical->PlayPhysicalAd();
                                                }});
    if (const AdTableData* advert = adverts.GetAdTableData(energy.AdId())) {
      popup->videoBtnDesc = ToText(static_cast<int>(advert->EffectNum_1));
    }
  }
  Notify(MSG_UI_OPEN_POPUPPANEL, Ptr<UIPopUpBaseModel>(popup));
}

void UITimeLevelMsgPresenter::EnterLevel() const {
  UIManager& views = UIManager::GetInstance();
  views.Close(UIDefine::UITimeLevelMsgView);
  views.Close(UIDefine::UISelectionLevelView);
  views.Close(UIDefine::UIOutpostTaskMsgView);
  if (const Ptr<Player>& player = GameServer::GetInstance().player; player && player->levelControl) {
    player->levelControl->LevelStatu(LevelId, static_cast<int>(ENUM_LEVELSTATU::IsOnGoing));
  }
  Notify(MSG_GAME_OUTPOSTTOLEVEL, LevelId);
}

// ---- The popup

void UITimeLevelMsgView::OnCtor() { m_presenter = MakePresenter<UITimeLevelMsgPresenter>(); }

void UITimeLevelMsgView::OnLoaded() {
  for (int i = 0; i < 3; ++i) {
    items[i] = std::make_unique<UITimeLevelRewardItem>(Child(Format("Panel/Down/AwardPanel/RewardItem_{0}", i)));
  }
  OnClick(kBegin, {m_presenter.Get(), &UITimeLevelMsgPresenter::OnBtnBeginClick});
}

void UITimeLevelMsgView::OnOpen(const Ptr<IUIModel>& args) {
  const Ptr<UILevelModel> level = args.As<UILevelModel>();
  if (!level) return;
  m_presenter->LevelId = level->levelId;
  m_presenter->RequestData();
}

void UITimeLevelMsgView::ShowData(const Ptr<IUIModel>& args) {
  if (const Ptr<UITimeLevelMsgModel> model = args.As<UITimeLevelMsgModel>()) SetItemData(*model);
  SetNeedPhy();
}

void UITimeLevelMsgView::SetItemData(const UITimeLevelMsgModel& model) const {
  for (int k = 0; k < 3; ++k) {
    const bool filled = static_cast<int>(model.path.size()) >= 5 * k + 5 && !model.path[5 * k + 1].empty();
    items[k]->Root()->SetActive(filled);
    if (!filled) continue;
    const auto at = model.path.begin() + 5 * k;
    items[k]->SetData(at[0], at[1], at[2], at[3], at[4]);
  }
}

void UITimeLevelMsgView::SetNeedPhy() const {
  SetText(Format("{0}/Cost/Text", kBegin), ToText(std::max(m_presenter->NeedPhy(), 0)));
}

void UITimeLevelMsgView::SetLevelName(int levelId) const {
  SetText("Panel/Up/img_bg/level_neme_text", Localize(TableRow("table_level", levelId).Text("NameKey")));
}

void UITimeLevelMsgView::SetTargetTimer(const std::string& text) const {
  SetText("Panel/Down/img_TimeBg/text_Time", text);
}

void UITimeLevelMsgView::RefreshLocalization() {
  SetText(Format("{0}/text_Begin", kBegin), Localize("普通关卡信息界面内容3"));
}

void UITimeLevelMsgView::OnOpenAnimationDone() {
  if (const Ref<platform::ParticleSystem> light = SetupParticle(TryChild("Panel/imgs_grass/ui_lightspot_middle"))) {
    light->Play();
  }
}

void UITimeLevelMsgView::OnHide() { m_presenter->Release(); }

}  // namespace fern
