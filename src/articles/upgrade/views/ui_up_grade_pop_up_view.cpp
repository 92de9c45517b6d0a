/*
 * Sells an article's upgrade in a popup. The model's constructor fills in the upgrade and a sample
 * reward from the article's row, and OnOpen shows them with the price. OnBuyClick takes the
 * payment and runs the callback that came with the request. The shown reward is remembered in
 * m_dropID and m_dropCount, where -1 means none, so its text can be built again in another
 * language.
 */
#include "articles/upgrade/views/ui_up_grade_pop_up_view.h"

#include "articles/upgrade/views/ui_up_grade_pop_up_model.h"
#include "base/format.h"
#include "base/parse.h"
#include "config/localization.h"
#include "config/table_datas.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "platform/draw/particle_system.h"
#include "shop/pay_proxy.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

using namespace GameConstants;

constexpr char kParticle[] = "Panel/Ornament/ui_lightspot_small";

// The article's own display row when it names one, or else the article.
int ShownId(int tableId) { return TryParseInt(TableRow("table_article", tableId).Text("UIShow")).value_or(tableId); }

// The column is spelled differently in the two tables, NameKey for creatures and Namekey for
// articles. Other kinds give an empty key.
std::string NameKeyOf(int tableId) {
  const int64_t kind = TryParseLong(TableDatas::GetDataSprite(tableId, "Type")).value_or(0);
  if (kind == GAMEOBJECT_SPRITE_BIOLOGY) return TableRow("table_creature", tableId).Text("NameKey");
  if (kind == GAMEOBJECT_SPRITE_ARTICLE) return TableRow("table_article", tableId).Text("Namekey");
  return {};
}

}  // namespace

UIUpGradePopUpModel::UIUpGradePopUpModel(int articleID, int64_t costType, int costValue,
                                         const Action<std::string>& callback)
    : UIPopUpBaseModel(fern::PopUpType::AritcleUpGradePopUp),
      articleID(articleID),
      costType(costType),
      costValue(costValue),
      callback(callback) {
  const TableRow row("table_article", articleID);
  upgradeID = row.Int("UpgradeID", -1);
  dropID = row.Int("UpgradeDropId", -1);
  dropData = TryDropData::Ask(dropID);
  // Only the first entry of the trial is kept as the reward; with an empty trial the type and
  // number stay 0.
  if (!dropData.dataList.empty()) {
    rewardItemType = dropData.dataList.front().dropItemType;
    rewardNumber = dropData.dataList.front().productCount;
  }
}

// Must exist before OnOpen, which stores the model in it.
void UIUpGradePopUpView::OnCtor() { presenter = MakePresenter<UIUpGradePopUpPresenter>(); }

void UIUpGradePopUpView::OnLoaded() { OnClick("Panel/BtnGroup/btn_Buy", {this, &UIUpGradePopUpView::OnBuyClick}); }

void UIUpGradePopUpView::RefreshLocalization() {
  SetLocalized("Panel/img_TitleBg/text_Title", "弹框升级界面标题");
  // Skipped until a reward has been shown, and again after OnHide.
  if (m_dropID != -1 && m_dropCount != -1) ShowReward(m_dropID, m_dropCount);
}

void UIUpGradePopUpView::OnOpen(const Ptr<IUIModel>& args) {
  const Ptr<UIUpGradePopUpModel> model = args.As<UIUpGradePopUpModel>();
  // A request of another type leaves the popup unfilled.
  if (!model) return;
  presenter->m_model = model;
  SetItem("Panel/Content/img_Bg_0/img_Icon", ShownId(model->articleID));
  const int upgrade = TableRow("table_article", model->articleID).Int("UpgradeID", -1);
  // Without a positive UpgradeID the second picture is left as it is.
  if (upgrade > 0) SetItem("Panel/Content/img_Bg_1/img_Icon", ShownId(upgrade));
  const TryDropData trial = TryDropData::Ask(TableRow("table_article", model->articleID).Int("UpgradeDropId", -1));
  if (!trial.dataList.empty()) {
    const DropEntityData& first = trial.dataList.front();
    SetItem("Panel/Content/RewardPart/img_Reward", first.tableId, first.dropItemType);
    ShowReward(first.tableId, first.productCount);
  }
  SetText("Panel/BtnGroup/btn_Buy/text_Count", ToText(model->costValue));
}

// Writes the name and count, for example [name] x3, and remembers both for RefreshLocalization.
void UIUpGradePopUpView::ShowReward(int tableId, int count) {
  SetText("Panel/Content/RewardPart/text_NameAndCount", Format("[{0}] x{1}", Localize(NameKeyOf(tableId)), count));
  m_dropID = tableId;
  m_dropCount = count;
}

void UIUpGradePopUpView::OnBuyClick() {
  const Ptr<UIUpGradePopUpModel> model = presenter->m_model;
  // The callback runs only if the payment went through, so a refused payment leaves the article
  // unchanged.
  if (model &&
      PayProxy::PayCoin(model->costType, static_cast<float>(model->costValue), "", model->CoinObtainPath, false)) {
    // The text is empty because the upgrade's callback ignores its argument.
    if (model->callback) model->callback(std::string());
  }
  // Closes after a refused payment too.
  UIManager::GetInstance().Close(UIDefine::UIUpGradePopUpView);
}

// The light spots wait for the opening animation to end and are stopped after the closing one.
void UIUpGradePopUpView::OnOpenAnimationDone() {
  if (const Ref<platform::ParticleSystem> particle = SetupParticle(Child(kParticle))) particle->Play();
}

void UIUpGradePopUpView::OnCloseAnimationDone() {
  if (const Ref<platform::ParticleSystem> particle = SetupParticle(Child(kParticle))) particle->Stop();
}

void UIUpGradePopUpView::OnHide() {
  // The model is still needed here, so it is let go afterwards.
  EndPopupProcess(presenter->m_model);
  presenter->m_model = nullptr;
  // Back to none, so a language change while hidden does not bring the old reward back.
  m_dropID = -1;
  m_dropCount = -1;
}

}  // namespace fern
