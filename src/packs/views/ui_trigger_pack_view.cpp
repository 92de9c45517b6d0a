/*
 * Shows a trigger pack for sale and handles what follows when it is bought, runs out or is closed.
 * The view opens with a model and hands it to its presenter, which picks the countdown source,
 * looks up the pack's row and fills the view from it. Buying closes the window and starts the
 * payment. The close button's answer waits for the closing animation, then leads to the refuse
 * popup, to a balloon or to nothing. An EffectiveTime of -2 marks the pack offered once, and it
 * changes who ends the popup processing.
 */
#include "packs/views/ui_trigger_pack_view.h"

#include "ads_analytics/bi_event_helper.h"
#include "ads_analytics/obtain_path.h"
#include "articles/views/ui_new_treasure_pop_up_model.h"
#include "assets/resource_manager.h"
#include "base/format.h"
#include "base/parse.h"
#include "config/localization.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/time/time_helper.h"
#include "merge/drops/drop_entity_data.h"
#include "merge/drops/messages.h"
#include "packs/messages.h"
#include "packs/ui_system_shop_control.h"
#include "packs/views/ui_trigger_pack_model.h"
#include "packs/views/ui_trigger_pack_refuse_pop_up_model.h"
#include "platform/scene/node.h"
#include "platform/widgets/image.h"
#include "platform/widgets/scroll_view.h"
#include "shop/pay_proxy.h"
#include "shop/pay_type.h"
#include "sprites/sprite_proxy.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/messages.h"
#include "ui/widgets/ui_image_size_helper.h"

namespace fern {
namespace {

constexpr int kArticle = 1;
constexpr int kTreasureChest = 256;

void Step(const UISystemShopTableData& row, BI::StepOfBuySomething step) {
  BIEventHelper::SendSystemPurchaseBIEvent(row.appleShopID, step);
}

}  // namespace

// A goods cell.

void UITriggerPackView::GoodsItemView::Init(const Ref<platform::Node>& gameObject) {
  m_gameObject = gameObject;
  UIElement(m_gameObject).OnClick("", {this, &GoodsItemView::OnClickItem});
}

// Keeps the goods and level for a later click, then draws the cell. The picture is the goods' own
// id unless goodsImage holds another number: with id 12, an image of "305" shows 305, while "-1"
// or text that isn't a number shows 12.
void UITriggerPackView::GoodsItemView::Refresh(const UISystemShopGoodsTableData& tableData, int toLevelID, bool small) {
  m_tableData = tableData;
  m_toLevelID = toLevelID;
  if (!m_gameObject) return;
  const UIElement cell(m_gameObject);
  int picture = tableData.idOrNumber;
  if (tableData.goodsImage != "-1")
    if (const std::optional<int> image = TryParseInt(tableData.goodsImage)) picture = *image;
  const float side = small ? 120 : 200;
  UIImageSizeHelper::SetImageSize(picture, tableData.goodsType, cell.Get<platform::Image>("icon"), Vec3(0, 40, 0),
                                  Vec2(side, side), cell.Child("graphic"));
  cell.SetText("text_Count", Format("x{0}", tableData.quantity));
  m_gameObject->SetActive(true);
}

// Hides the node and lets go of it, so the cell needs Init again before Refresh can draw. Hiding a
// cell that has no node does nothing.
void UITriggerPackView::GoodsItemView::Hide() {
  if (m_gameObject) m_gameObject->SetActive(false);
  m_gameObject = nullptr;
}

// An article of the treasure chest type opens a preview of its drop; other goods open the common
// tips, which also get the target level.
void UITriggerPackView::GoodsItemView::OnClickItem() {
  if (m_tableData.goodsType == kArticle) {
    const TableRow article("table_article", m_tableData.idOrNumber);
    if (article.Int("ArticleType", 0) == kTreasureChest) {
      const Ptr<UITreasureBoxPreviewPopUpModel> model = Make<UITreasureBoxPreviewPopUpModel>();
      model->articleId = m_tableData.idOrNumber;
      model->dropId = article.Int("TreasureDropId1", -1);
      Notify(MSG_UI_OPEN_POPUPPANEL, model);
      return;
    }
  }
  Notify(MSG_UICOMMONTIPS_OPEN, int64_t{m_tableData.goodsType}, m_tableData.idOrNumber, m_toLevelID, std::string());
}

// The window.

void UITriggerPackView::OnCtor() { m_presenter = MakePresenter<UITriggerPackPresenter>(); }

void UITriggerPackView::OnLoaded() {
  OnClick("Panel/btn_Buy", {m_presenter.Get(), &UITriggerPackPresenter::OnClickBuyBtn});
  Show("Panel/text_Debug", GameConstants::DEBUG_MODEL);
}

void UITriggerPackView::OnOpen(const Ptr<IUIModel>& args) {
  // Arguments of another type leave the presenter with the model it had.
  if (const Ptr<UITriggerPackModel> model = args.As<UITriggerPackModel>()) m_presenter->SetModel(model);
}

void UITriggerPackView::OnHide() {
  m_presenter->OnHide();
  // Lets the next countdown switch the clock on again, as SetTimer does so once per opening.
  m_clockTurning = false;
}

// Only the close button asks what follows: a pack offered once asks to be given up, a balloon's pack lets it fly.
void UITriggerPackView::Close() {
  UIBaseView::Close();
  m_ClickCloseBtnCB = {m_presenter.Get(), &UITriggerPackPresenter::OnClickCloseBtn};
}

void UITriggerPackView::OnCloseAnimationDone() {
  // The callback is taken out before it runs, so it can't run twice and the field is already free
  // if the callback leads to another opening.
  if (const Action<> then = std::exchange(m_ClickCloseBtnCB, {})) then();
}

void UITriggerPackView::SetTitleAndDesc(std::string_view titleKey, std::string_view descKey) {
  SetLocalized("Panel/text_Title", titleKey);
  SetLocalized("Panel/text_Desc", descKey);
}

void UITriggerPackView::SetPrice(float price) { SetText("Panel/btn_Buy/text", Format("$ {0}", price)); }

void UITriggerPackView::RefreshGoods(const UISystemShopTableData& row) {
  const size_t count = row.goodsList.size();
  // One to three goods have a layout of their own, Content_1 to Content_3; other counts share the
  // scrolling Content_4. Five goods give shown = 4, and scrolling is on because 5 > 4; four goods
  // use the same layout without scrolling.
  const int shown = count >= 1 && count <= 3 ? static_cast<int>(count) : 4;
  for (int n = 1; n <= 4; ++n) Show(Format("Panel/Content_{0}", n), n == shown);
  Ref<platform::Node> container = Child(Format("Panel/Content_{0}", shown));
  if (shown == 4) {
    if (const Ref<platform::ScrollView> scroll = Get<platform::ScrollView>("Panel/Content_4/Scroll View"))
      scroll->vertical = count > 4;
    container = Child("Panel/Content_4/Scroll View/Content");
  }
  // The old cells may sit in another layout or outnumber the new goods. They are hidden before the
  // loop binds them anew, as hiding them afterwards would blank the cells just filled.
  for (const Ptr<GoodsItemView>& cell : m_itemViewsList) cell->Hide();
  const Ref<platform::Node> goodsTemplate = Child("Panel/Content_4/goodsItem");
  for (size_t i = 0; i < count; ++i) {
    // Nodes already in the container are used first and the template is cloned for the rest. With
    // four nodes and six goods, goods 0 to 3 take the nodes and 4 and 5 get clones, which stay in
    // the container for later packs.
    Ref<platform::Node> cell =
        static_cast<int>(i) < container->ChildCount() ? container->Child(static_cast<int>(i)) : nullptr;
    if (!cell) cell = goodsTemplate->Clone(container);
    if (i >= m_itemViewsList.size()) m_itemViewsList.push_back(Make<GoodsItemView>());
    m_itemViewsList[i]->Init(cell);
    m_itemViewsList[i]->Refresh(row.goodsList[i], row.toLevelID, count > 3);
  }
  SetText("Panel/text_Debug", Format("packid={0}", row.systemID));
}

// Writes fixed words in the place of the countdown and, unlike SetTimer, leaves the clock as it
// is.
void UITriggerPackView::SetTimerDesc(const std::string& text) {
  if (text.empty()) return;
  SetText("Panel/img_TimerBg/text_Timer", text);
}

void UITriggerPackView::SetTimer(const std::string& text) {
  if (text.empty()) return;
  SetText("Panel/img_TimerBg/text_Timer", text);
  if (m_clockTurning) return;
  if (const Ref<platform::Node> clock = TryChild("Panel/img_TimerBg/UIClock")) clock->SetActive(true);
  m_clockTurning = true;
}

void UITriggerPackView::SetDiscount(const std::string& value) {
  SetText("Panel/img_Offset/text", Localize("礼包价值文字内容", value));
}

void UITriggerPackView::RefreshBustImage(const std::string& name, Vec3 position, Vec3 scale) {
  const Ref<platform::Node> bust = TryChild("Panel/img_GaineMask/image");
  if (!bust) return;
  const Ptr<platform::Picture> picture =
      name.empty() ? nullptr : ResourceManager::GetInstance().LoadSpriteImage("Npc_new", name);
  // Without a name or a loadable picture the bust is hidden, so the one from an earlier pack
  // doesn't stay on view.
  bust->SetActive(picture != nullptr);
  if (!picture) return;
  Get<platform::Image>("Panel/img_GaineMask/image")->SetSprite(picture);
  bust->SetLocalPosition(position);
  bust->SetLocalScale(scale);
}

// The presenter.

void UITriggerPackPresenter::AttachView(UIBaseView& view) {
  UIPresenter::AttachView(view);
  subscriptions.Add(MSG_UI_SYSTEMSHOP_NOTIFY_SHOW_TRIGGERPACK_VIEW,
                    {this, &UITriggerPackPresenter::OnNotifyShowTriggerPackViewCB});
  subscriptions.Add(MSG_UI_SYSTEMSHOP_NOTIFY_BUY_TRIGGERPACK_RELATED_BALLOON,
                    {this, &UITriggerPackPresenter::OnBoughtTriggerPack_RelatedBallon});
}

void UITriggerPackPresenter::DetachView(UIBaseView& view) {
  // The countdown has its own subscription set because SetModel replaces it for each model, while
  // those made in AttachView must outlast that.
  countdown.Clear();
  UIPresenter::DetachView(view);
}

// Points the window at a pack. The old countdown is dropped first, so a window reopened for the
// other view type doesn't listen to both sources. If the pack has no row, the view isn't filled,
// and m_tableData stays null, which the buy and close handlers check.
void UITriggerPackPresenter::SetModel(const Ptr<UITriggerPackModel>& model) {
  m_model = model;
  countdown.Clear();
  if (model->viewType == UITriggerPackModel::eViewType::ActivityShop_4)
    countdown.Add(MSG_ACTIVITYSHOP_ACITVITY_PHYSICAL_SHOP_TIMER, {this, &UITriggerPackPresenter::CountdownFunc});
  else
    countdown.Add(MSG_UI_SYSTEMSHOP_TRIGGERPACK_TIMER, {this, &UITriggerPackPresenter::TimerCallback});
  m_tableData = UISystemShopControl::GetInstance().GetUISystemShopTableData(model->packId);
  if (!m_tableData) return;
  UITriggerPackView& view = View();
  view.SetTitleAndDesc(m_tableData->nameKey, m_tableData->descKey);
  view.SetPrice(m_tableData->price);
  view.RefreshGoods(*m_tableData);
  if (m_tableData->EffectiveTime == -2) view.SetTimerDesc(Localize("3日礼包仅一次文字"));
  view.SetDiscount(m_tableData->Discount);
  view.RefreshBustImage(m_tableData->BustName, m_tableData->BustLocalPosition, m_tableData->BustLocalScale);
  Step(*m_tableData, BI::StepOfBuySomething::系统入口展示);
}

// Ends the popup processing for a pack opened as part of it. A pack offered once is left out,
// because the refuse popup may still bring its window back; its end is sent by the buy button or
// by the popup's OK instead.
void UITriggerPackPresenter::OnHide() {
  if (m_model && m_model->inProcess && m_tableData && m_tableData->EffectiveTime != -2)
    Notify(MSG_POPUP_PROCESSING_END);
  countdown.Clear();
}

void UITriggerPackPresenter::TimerCallback(int packId, int seconds) {
  if (!m_model || packId != m_model->packId) return;
  View().SetTimer(TimeHelper::GetHaveDayTimeFormat(seconds));
  // The last tick, at zero seconds, closes the window through the manager. Ticks for other packs
  // have been dropped above.
  if (seconds == 0) UIManager::GetInstance().Close(UIDefine::UITriggerPackView);
}

// This source sends seconds without a pack id, so the model's own id is filled in and passes the
// check in TimerCallback.
void UITriggerPackPresenter::CountdownFunc(int seconds) {
  if (m_model) TimerCallback(m_model->packId, seconds);
}

// The goods, and what the pack's logic makes of the purchase, come from the purchase flow.
void UITriggerPackPresenter::OnClickBuyBtn() {
  // OnHide doesn't send this for a pack offered once, so buying has to.
  if (m_tableData && m_tableData->EffectiveTime == -2) Notify(MSG_POPUP_PROCESSING_END);
  UIManager::GetInstance().Close(UIDefine::UITriggerPackView);
  if (!m_tableData) return;
  PayProxy::PayCoin(ToNumber(PayType::USD), 0, m_tableData->appleShopID, BI::ObtainPath::空);
  Step(*m_tableData, BI::StepOfBuySomething::点击购买按钮);
}

// Runs once the closing animation is done. A pack offered once asks through the refuse popup;
// another pack goes straight to its balloon, if BalloonID is at least 1.
void UITriggerPackPresenter::OnClickCloseBtn() {
  if (!m_tableData) {
    UIManager::GetInstance().Close(UIDefine::UITriggerPackView);
    return;
  }
  // The popup's answers come later, when the presenter may already hold another pack, so they
  // capture these copies instead of reading the fields.
  const Ptr<UITriggerPackModel> model = m_model;
  const UISystemShopTableData* row = m_tableData;
  if (row->EffectiveTime == -2) {
    const Ptr<UITriggerPackRefusePopUpModel> refuse = Make<UITriggerPackRefusePopUpModel>();
    // NO opens the window again with the same model. The balloon callbacks are left in place here,
    // since the pack is still on offer.
    refuse->AddButtonCB(PopUpButtonType::NO, {this, [model](bool) {
                                                UIManager& views = UIManager::GetInstance();
                                                if (!views.PanelIsOpen(UIDefine::UITriggerPackView))
                                                  views.Open(UIDefine::UITriggerPackView, model);
                                              }});
    // OK makes the refusal final: it ends the processing that OnHide left open, then deals with
    // the balloon and empties both callbacks, so a later pack can't call them.
    refuse->AddButtonCB(PopUpButtonType::OK, {this, [this, model, row](bool) {
                                                if (model && model->inProcess) Notify(MSG_POPUP_PROCESSING_END);
                                                if (row->BalloonID >= 1) {
                                                  NotifyCreateBubble_Or_CloseView(row->BalloonID);
                                                  OnBoughtCallback = {};
                                                  OnCloseViewCallback = {};
                                                }
                                              }});
    Notify(MSG_UI_OPEN_POPUPPANEL, refuse);
    return;
  }
  if (row->BalloonID >= 1) {
    NotifyCreateBubble_Or_CloseView(row->BalloonID);
    OnBoughtCallback = {};
    OnCloseViewCallback = {};
  }
}

// A balloon of the pack that still floats flies on; else a new one is dropped on the map.
void UITriggerPackPresenter::NotifyCreateBubble_Or_CloseView(int balloonId) {
  const Ptr<SpriteProxy>& sprites = GameServer::GetInstance().spriteProxy;
  if (sprites && sprites->GetCount(balloonId) >= 1) {
    // False tells the one who asked for the window that it closed without a purchase; no second
    // balloon is dropped.
    if (OnCloseViewCallback) OnCloseViewCallback(false);
    return;
  }
  DropEntityData drop(-1, -1, Cell{0}, -1, -1);
  drop.DropItem(GameConstants::GAMEOBJECT_AIR_BALLOON, -1, 1);
  // The dropped item is the general air balloon, so the pack's own balloon travels in this field.
  drop.bubbleBollId = balloonId;
  Notify(MSG_DROP_ITEM_EVENT, drop);
}

// Passes on the request to show the pack and keeps the asker's two callbacks. They stay until
// another request replaces them or a refusal with a balloon empties them.
void UITriggerPackPresenter::OnNotifyShowTriggerPackViewCB(int packId, Action<bool> bought, Action<bool> closed) {
  Notify(MSG_UI_SYSTEMSHOP_TRIGGERPACK_POPUPVIEW, packId);
  OnBoughtCallback = std::move(bought);
  OnCloseViewCallback = std::move(closed);
}

void UITriggerPackPresenter::OnBoughtTriggerPack_RelatedBallon(int packId) {
  const UISystemShopTableData* row = UISystemShopControl::GetInstance().GetUISystemShopTableData(packId);
  // Looks at the bought pack's own row, not the window's, so this works after the window has
  // closed. Packs without a balloon have no one to tell.
  if (row && row->BalloonID >= 1 && OnBoughtCallback) OnBoughtCallback(true);
}

// The refuse popup.

void UITriggerPackRefusePopUpView::OnLoaded() {
  // A click on the background counts as NO, so it brings the pack back rather than giving it up.
  OnClick("Panel/btn_BGClose", {this, &UITriggerPackRefusePopUpView::OnClickNo});
  OnClick("Panel/btn_No", {this, &UITriggerPackRefusePopUpView::OnClickNo});
  OnClick("Panel/btn_OK", {this, &UITriggerPackRefusePopUpView::OnClickOk});
}

void UITriggerPackRefusePopUpView::RefreshLocalization() {
  SetLocalized("Panel/text_Title", "3日礼包弹窗标题文字");
  SetLocalized("Panel/text_Desc", "3日礼包弹窗文字内容");
  SetLocalized("Panel/btn_No/text_Desc", "按钮取消");
  SetLocalized("Panel/btn_OK/text_Desc", "按钮放弃");
}

void UITriggerPackRefusePopUpView::OnOpen(const Ptr<IUIModel>& args) {
  m_model = args.As<UITriggerPackRefusePopUpModel>();
}

void UITriggerPackRefusePopUpView::OnHide() { m_model = nullptr; }

void UITriggerPackRefusePopUpView::OnClickNo() { Answer(static_cast<int>(PopUpButtonType::NO)); }

void UITriggerPackRefusePopUpView::OnClickOk() { Answer(static_cast<int>(PopUpButtonType::OK)); }

void UITriggerPackRefusePopUpView::Answer(int type) {
  // This copy keeps the model, and with it the action being run, alive even if the action leads to
  // OnHide, which clears m_model. The popup closes even when no action was given for the answer.
  const Ptr<UITriggerPackRefusePopUpModel> model = m_model;
  if (model)
    if (const Action<bool>* action = model->btnDic.Find(static_cast<PopUpButtonType>(type)); action && *action)
      (*action)(true);
  UIManager::GetInstance().Close(UIDefine::UITriggerPackRefusePopUpView);
}

}  // namespace fern
