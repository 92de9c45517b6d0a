/*
 * Shows the rewards that an advert can pay as a list of cards, and reports the one the player
 * picks. Opening hands the model to the presenter, which fills the cards and then sets their
 * buttons and waiting texts by whether the advert is ready. Two advert messages keep these up to
 * date while the panel is open. A pick goes from the card through the presenter to the model's
 * callback, and the panel closes; the close button skips the callback. ShowAdverts and
 * SayWhyNoAdvert read m_model, so they run only after SetModel has set it.
 */
#include "specials/flotage/views/ui_beach_reward_view.h"

#include "ads_analytics/ad_system.h"
#include "ads_analytics/messages.h"
#include "ads_analytics/ui_authorization_tips_button.h"
#include "ads_analytics/ui_video_button.h"
#include "articles/views/ui_new_treasure_pop_up_model.h"
#include "config/localization.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/logger.h"
#include "core/time/time_helper.h"
#include "platform/input/input_module.h"
#include "platform/scene/node.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "specials/flotage/views/ui_beach_reward_model.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/messages.h"
#include "ui/widgets/photo_text_helper.h"
#include "ui/widgets/quality_system.h"
#include "ui/widgets/ui_image_size_helper.h"

namespace fern {
namespace {

using namespace GameConstants;

constexpr int kChestArticleType = 256;
const Vec2 kPictureBox{140, 140};
const Vec3 kPictureAt{0, -22, 0};

}  // namespace

// The clicks are bound once for the row's life. Their handlers read m_data and m_index, so a
// reused row answers for the reward that Refresh last put in it.
UIBeachRewardItem::UIBeachRewardItem(const Ref<platform::Node>& node) : UIElement(node) {
  OnClick("Picture/btn_Search", {this, &UIBeachRewardItem::OnSearchBtnClick});
  OnClick("UIVideoButton", {this, &UIBeachRewardItem::OnVideoBtnClick});
}

void UIBeachRewardItem::Refresh(const DropEntityData& reward, int index) {
  m_data = reward;
  m_index = index;
  Logger::Log("beach reward ", reward.tableId);
  // Whatever the row showed before is cleared first, so that a reused row shows no other reward's face.
  const Ref<platform::Image> icon = Get<platform::Image>("Picture/img_Icon");
  icon->SetSprite(nullptr);
  Hide("Picture/img_Icon");
  for (const Ptr<platform::Node> child : Child("Picture/trans_GraphicRoot")->Children()) child->Destroy();
  SetText("text_Title", "");
  const int64_t kind = reward.dropItemType;
  QualitySystem& quality = QualitySystem::GetInstance();
  // A kind that fits neither branch keeps the cleared face: no picture and no title, only the
  // count.
  if (kind == GAMEOBJECT_SPRITE_ARTICLE || kind == GAMEOBJECT_SPRITE_BIOLOGY) {
    Show("Picture/img_Icon");
    UIImageSizeHelper::SetImageSize(reward.tableId, icon, kPictureAt, kPictureBox, Child("Picture/trans_GraphicRoot"));
    SetLocalized("text_Title", quality.GetSpriteNameKey(reward.tableId));
  } else if (kind == GAMEOBJECT_FIGURE_GOLD || kind == GAMEOBJECT_FIGURE_ORE || kind == GAMEOBJECT_FIGURE_DIAMOND ||
             quality.GetTokenNameKey(static_cast<int>(kind))) {
    // Any currency with a token shows its picture and name: the home island's gold beans came as a bare count.
    icon->SetSprite(quality.GetTolkenIcon(static_cast<int>(kind)));
    // Gold, ore and diamond enter this branch without their name being looked up, so the key may
    // be missing here.
    SetLocalized("text_Title", OrEmpty(quality.GetTokenNameKey(static_cast<int>(kind))));
    Show("Picture/img_Icon");
  }
  PhotoTextHelper::SetNumAndLevelText(Get<platform::Text>("Picture/text_Count"), Format("x{0}", reward.productCount));
  Get<UIVideoButton>("UIVideoButton")->SetTips(UIVideoButton::eVideoButtonTipsType::NONE, "", -1, Localize("按钮选择"));
  Root()->SetActive(true);
}

void UIBeachRewardItem::SetVideoButton(bool shown, const Action<int>& onChoose) {
  Show("UIVideoButton", shown);
  // Stored even while the button is hidden; each call replaces both the callback and the button's
  // state.
  m_onVideoBtnClick = onChoose;
}

void UIBeachRewardItem::SayWhyNoAdvert(const std::string& text) {
  // An empty text hides the label and leaves its old words in place, unseen.
  Show("text_AdvertWaiting", !text.empty());
  if (!text.empty()) SetText("text_AdvertWaiting", text);
}

void UIBeachRewardItem::OnVideoBtnClick() const {
  if (m_onVideoBtnClick) m_onVideoBtnClick(m_index);
}

// A chest shows what it may hold; anything else its tips.
void UIBeachRewardItem::OnSearchBtnClick() const {
  // The article table is asked only about articles, as the id of another kind belongs to other
  // rows. A row without ArticleType reads as 0 and so is no chest.
  if (m_data.dropItemType == GAMEOBJECT_SPRITE_ARTICLE &&
      TableRow("table_article", m_data.tableId).Int("ArticleType", 0) == kChestArticleType) {
    const Ptr<UITreasureBoxPreviewPopUpModel> preview = Make<UITreasureBoxPreviewPopUpModel>();
    preview->articleId = m_data.tableId;
    preview->dropId = TableRow("table_article", m_data.tableId).Int("TreasureDropId1", -1);
    Notify(MSG_UI_OPEN_POPUPPANEL, preview);
    return;
  }
  Notify(MSG_UICOMMONTIPS_OPEN, m_data.dropItemType, m_data.tableId, -1, std::string());
}

// OnLoaded binds the close button to the presenter and OnOpen hands it the model, so it must exist
// before either runs.
void UIBeachRewardView::OnCtor() { m_presenter = MakePresenter<UIBeachRewardPresenter>(); }

void UIBeachRewardView::OnLoaded() {
  OnClick("Panel/img_Bg/btn_Close", {m_presenter.Get(), &UIBeachRewardPresenter::OnClose});
  // Bound before it is moved: once its parent has changed, the path Content/Item no longer leads
  // to it.
  itemViewList.Bind(Child("Panel/img_Bg/Content/Item"));
  Child("Panel/img_Bg/Content/Item")->SetParent(Child("Panel/img_Bg/Content/Content"));
  if (const Ref<platform::Node> hint = TryChild("Panel/UIAuthorizationTipsButton")) {
    hint->GetComponent<UIAuthorizationTipsButton>()->Hide();
  }
}

// It comes up on its own, perhaps amid the player's quick taps on the map, and takes none of them until they stop.
void UIBeachRewardView::OnOpen(const Ptr<IUIModel>& args) {
  platform::InputModule::TakeNoTapsYet(Root());
  // A model of another type is passed over, and the cards stay as they were.
  if (const Ptr<UIBeachRewardModel> model = args.As<UIBeachRewardModel>()) m_presenter->SetModel(model);
}

void UIBeachRewardView::RefreshLocalization() {
  SetLocalized("Panel/img_Bg/img_TitleBg/text_Title", "毛毛奖励界面弹窗标题文字101");
}

void UIBeachRewardView::RefreshRewardContent(const std::vector<DropEntityData>& rewards) {
  // Counts along with Fill, which must go through the rewards in list order: this index comes back
  // from the card's button and names the reward to pay.
  int index = 0;
  itemViewList.Fill(rewards,
                    [&index](UIBeachRewardItem& item, const DropEntityData& reward) { item.Refresh(reward, index++); });
}

// An advert that becomes ready while the rewards are shown brings their buttons back; until then each card says when
// the next advert comes, so that a skipped advert never leaves cards with nothing to choose them by.
void UIBeachRewardPresenter::AttachView(UIBaseView& view) {
  UIBasePresenter::AttachView(view);
  subscriptions.Add(MSG_AD_READY, {this, [this](int adId) {
                                     if (Shows(adId)) ShowAdverts();
                                   }});
  subscriptions.Add(MSG_AD_COUNTDOWN, {this, [this](int adId, int secondsLeft) {
                                         // A countdown that comes in when the advert is already
                                         // ready is passed over, so it does not disturb what
                                         // ShowAdverts has set.
                                         if (Shows(adId) && !AdSystem::GetInstance().AdIsReady(adId))
                                           SayWhyNoAdvert(secondsLeft);
                                       }});
}

bool UIBeachRewardPresenter::Shows(int adId) const {
  // The model is kept after the panel closes, so a matching id alone does not prove that the cards
  // are up.
  return m_model && adId == m_model->adID && UIManager::GetInstance().PanelIsOpen(UIDefine::UIBeachRewardView);
}

void UIBeachRewardPresenter::SetModel(const Ptr<UIBeachRewardModel>& model) {
  m_model = model;
  // The cards come first, as ShowAdverts goes through the items that this fills.
  View().RefreshRewardContent(model->dropEntityDatas);
  ShowAdverts();
}

void UIBeachRewardPresenter::ShowAdverts() {
  AdSystem& ads = AdSystem::GetInstance();
  const bool ready = ads.AdIsReady(m_model->adID);
  // The showing is reported only when the buttons can be seen; cards that still wait for an advert
  // do not count.
  if (ready) ads.NotifyBI(m_model->adID, eBI_AD_STEP::入口展示);
  for (const Ptr<UIBeachRewardItem>& item : View().Items()) {
    item->SetVideoButton(ready, {this, &UIBeachRewardPresenter::OnClickVideoBtn});
  }
  // When the advert is ready, the call clears the waiting text on every card.
  SayWhyNoAdvert(ready ? 0 : ads.GetModuleSchedulerCountdown(m_model->adID));
}

void UIBeachRewardPresenter::SayWhyNoAdvert(int secondsLeft) {
  const AdSystem& ads = AdSystem::GetInstance();
  const int adId = m_model->adID;
  std::string text;  // none while the advert can play
  // The first case that fits wins. With the limit reached and 90 seconds left, the card speaks of
  // the limit; with the limit not reached, it shows the 90 seconds; at 0 or below it says that the
  // advert is being prepared.
  if (ads.AdIsReady(adId)) {
    text.clear();
  } else if (ads.AdIsReachUpperLimit(adId)) {
    text = Localize("商店广告今日已满");
  } else if (secondsLeft > 0) {
    text = Localize("商店广告冷却中", TimeHelper::FormatTime(TimeHelper::TimeFomatTypeEnum::NO_HOUR, secondsLeft));
  } else {
    text = Localize("商店广告准备中");
  }
  for (const Ptr<UIBeachRewardItem>& item : View().Items()) item->SayWhyNoAdvert(text);
}

void UIBeachRewardPresenter::OnClickVideoBtn(int index) {
  // The choice goes out before the panel closes, so it does not depend on what closing does to the
  // model. Without a callback the panel still closes.
  if (m_model && m_model->clickVideo) m_model->clickVideo(m_model->adID, index);
  UIManager::GetInstance().Close(UIDefine::UIBeachRewardView);
}

void UIBeachRewardPresenter::OnClose() { UIManager::GetInstance().Close(UIDefine::UIBeachRewardView); }

// The same id is used to open the view from FlotageActionPlayAds, to close it, and to ask whether
// it is open; all of them must agree.
void RegisterSpecialViews(UIManager& views) { views.Register<UIBeachRewardView>(UIDefine::UIBeachRewardView); }

}  // namespace fern
