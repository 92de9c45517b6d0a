#include "progression/views/ui_time_level_reward_view.h"

#include "ads_analytics/obtain_path.h"
#include "base/format.h"
#include "base/parse.h"
#include "checkin_mail/mail_post_controller.h"
#include "checkin_mail/mail_post_data.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/sound/sound_manager.h"
#include "core/util/game_utils.h"
#include "level/messages.h"
#include "merge/drops/drop_entity_data.h"
#include "merge/drops/drop_input_drop_data.h"
#include "merge/drops/messages.h"
#include "platform/draw/particle_system.h"
#include "platform/scene/node.h"
#include "progression/messages.h"
#include "shop/pay_proxy.h"
#include "shop/pay_type.h"
#include "tutorial/messages.h"
#include "tutorial/trigger.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

using namespace GameConstants;

constexpr const char* kFreeAward[] = {"ZeroStarFreeAward", "OneStarFreeAward", "TwoStarFreeAward",
                                      "ThreeStarFreeAward"};
constexpr const char* kExtraPrice[] = {"", "OneStarExtraPrice", "TwoStarExtraPrice", "ThreeStarExtraPrice"};
// The rewards go to the map that the player comes home to, where the mailbox hands them out.
constexpr int kHome = HeroicInstanceLevelID;
constexpr int kWrap = 3;

void PlayEffect(const Ref<platform::Node>& node) {
  if (const auto effect = node->GetComponent<platform::ParticleSystem>()) effect->Play();
}

}  // namespace

void UITimeLevelRewardViewPresenter::RequestData() {
  const TableRow row("table_level", CurrentLevelId);
  entries.clear();
  if (CurrentLevelStar >= 0 && CurrentLevelStar <= 3) {
    const int drop = row.Int(kFreeAward[CurrentLevelStar], -1);
    if (drop != -1) Notify(MSG_DROP_TRYDROPDATA, drop, {this, &UITimeLevelRewardViewPresenter::GetFreeReward});
  }
  GetDoublePrice();
  View().SetDoublePrice(entries.size() >= 2 ? _price : 0);
  View().ShowData(nullptr);
}

// Each rolled entry twice: the free copy and the one that doubling pays for.
void UITimeLevelRewardViewPresenter::GetFreeReward(TryDropData answer) {
  entries.clear();
  for (const DropEntityData& rolled : answer.dataList) {
    for (int copy = 0; copy < 2; ++copy) {
      const Ptr<LevelRewardItemData> entry = Make<LevelRewardItemData>();
      entry->dropItemType = rolled.dropItemType;
      entry->articleId = rolled.tableId;
      entry->count = rolled.productCount;
      entries.push_back(entry);
    }
  }
}

// Each opening reads its own price: a star count without one offers no doubling, whatever an earlier opening cost.
void UITimeLevelRewardViewPresenter::GetDoublePrice() {
  _price = -1;
  if (CurrentLevelStar < 1 || CurrentLevelStar > 3) return;
  _price = TableRow("table_level", CurrentLevelId).Int(kExtraPrice[CurrentLevelStar], -1);
}

bool UITimeLevelRewardViewPresenter::OnDoubleRewardClick() const {
  if (entries.size() < 2 || _price <= 0) return false;
  return PayProxy::PayCoin(static_cast<int64_t>(PayType::DIAMOND), static_cast<float>(_price), "",
                           BI::ObtainPath::挑战关卡通关选择奖励);
}

void UITimeLevelRewardViewPresenter::OnBtnDoneClick() const {
  UIManager::GetInstance().Close(UIDefine::UITimeLevelRewardView);
  Notify(MSG_GAME_LEVELTOOUTPOST);
}

void UITimeLevelRewardView::OnCtor() { m_presenter = MakePresenter<UITimeLevelRewardViewPresenter>(); }

void UITimeLevelRewardView::OnLoaded() {
  Hide("Panel/RewardPanel/RewardItem");
  OnClick("Panel/BtnContent/btn_Done", {m_presenter.Get(), &UITimeLevelRewardViewPresenter::OnBtnDoneClick});
  OnClick("Panel/BtnContent/DoubleReward", {this, &UITimeLevelRewardView::OnDoubleRewardClick});
  SetupParticle(Child("Panel/img_bg/ui_complete"));
}

void UITimeLevelRewardView::OnOpen(const Ptr<IUIModel>& args) {
  m_mailBundleID.clear();
  doubled = false;
  if (const Ptr<UITimeLevelRewardModel> model = args.As<UITimeLevelRewardModel>()) {
    m_presenter->CurrentLevelId = model->levelId;
    m_presenter->CurrentLevelStar = model->levelStar;
    m_presenter->CurentUseTime = model->useTime;
    Notify(MSG_TUTORIAL_TRIGGER, TutorialTriggerKind::LEVEL_SETTLEMENT, 2, 0);
    m_presenter->RequestData();
  }
  PlayEffect(Child("Panel/img_bg/ui_complete"));
}

void UITimeLevelRewardView::OnHide() { m_presenter->Release(); }

// The free copy goes home as soon as it shows.
void UITimeLevelRewardView::ShowData(const Ptr<IUIModel>&) {
  SetItemData(m_presenter->Entries());
  m_mailBundleID = MailPostData::GetMailBundleID();
  if (!m_presenter->Entries().empty()) Mail(0);
}

void UITimeLevelRewardView::Mail(size_t index) const {
  const Ptr<MailPostController>& mail = GameServer::GetInstance().mailPost;
  if (mail) mail->SendMailByArticle(kHome, m_presenter->Entries()[index]->articleId, m_mailBundleID, kWrap);
}

void UITimeLevelRewardView::SetItemData(const std::vector<Ptr<LevelRewardItemData>>& entries) {
  if (entries.empty()) return;
  const Ref<Node> content = Child("Panel/RewardPanel/Content");
  for (size_t i = 0; i < entries.size(); ++i) {
    if (i >= m_rewardItemList.size()) m_rewardItemList.push_back(Child("Panel/RewardPanel/RewardItem")->Clone(content));
    const UIElement item(m_rewardItemList[i]);
    m_rewardItemList[i]->SetActive(true);
    item.SetItem("SpineRoot", entries[i]->articleId, entries[i]->dropItemType);
    item.SetText("text_Count", Format("x{0}", entries[i]->count));
    item.SetGrey("SpineRoot", i == 1);
    if (i == 0) PlayEffect(item.Child("ui_reward_continued"));
  }
  for (size_t i = entries.size(); i < m_rewardItemList.size(); ++i) m_rewardItemList[i]->SetActive(false);
  const Ptr<LevelRewardItemData>& first = entries.front();
  if (GameUtils::EqualState(first->dropItemType, GAMEOBJECT_SPRITE_ARTICLE)) {
    SetLocalized("Panel/RewardPanel/text_Name", TableRow("table_article", first->articleId).Text("Namekey"));
  } else if (GameUtils::EqualState(first->dropItemType, GAMEOBJECT_SPRITE_BIOLOGY)) {
    SetLocalized("Panel/RewardPanel/text_Name", TableRow("table_creature", first->articleId).Text("NameKey"));
  }
}

void UITimeLevelRewardView::SetDoublePrice(int price) const {
  Show("Panel/BtnContent/DoubleReward", price > 0);
  SetText("Panel/BtnContent/DoubleReward/text_price", price);
}

// Paid once: the doubled copy is mailed home, shows in colour, and the button goes.
void UITimeLevelRewardView::OnDoubleRewardClick() {
  if (doubled || !m_presenter->OnDoubleRewardClick()) return;
  doubled = true;
  Mail(1);
  if (m_rewardItemList.size() >= 2) {
    const UIElement item(m_rewardItemList[1]);
    item.SetGrey("SpineRoot", false);
    PlayEffect(item.Child("ui_reward_once"));
    PlayEffect(item.Child("ui_reward_continued"));
  }
  Notify(MSG_SHAKE_CAMERA, 1.0f, 0.8f);
  SoundManager::GetInstance().PlayOneshotSound("sound_doublereward");
  Hide("Panel/BtnContent/DoubleReward");
}

void UITimeLevelRewardView::RefreshLocalization() {
  SetLocalized("Panel/img_bg/text_Title", "挑战关卡胜利标题");
  SetLocalized("Panel/BtnContent/btn_Done", "按钮好的");
  SetLocalized("Panel/BtnContent/DoubleReward/text_Double", "按钮奖励翻倍");
}

}  // namespace fern
