/*
 * Fills the window that offers one shop chest for money. The view forwards its events to the
 * presenter: Open stores the model and RequestData asks the bus for a preview of the drop, reads
 * the price from the product table and finds the chest's article on the board. Update then
 * rewrites the time left once a second and closes the window when none remains. The article and
 * its treasure function, looked up once for each opening, are what Update and OnBuy depend on.
 */
#include "shop/views/ui_shop_treasure_view.h"

#include "ads_analytics/obtain_path.h"
#include "ai/functions/function_steps.h"
#include "articles/chests/na_treasure_drop_function.h"
#include "base/format.h"
#include "base/parse.h"
#include "config/localization.h"
#include "config/table_row.h"
#include "core/bus/game_notifycation.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/time/time_helper.h"
#include "merge/drops/drop_entity_data.h"
#include "merge/drops/drop_input_drop_data.h"
#include "merge/drops/messages.h"
#include "merge/normal_article.h"
#include "platform/app/clock.h"
#include "platform/scene/node.h"
#include "shop/messages.h"
#include "shop/pay_proxy.h"
#include "shop/pay_type.h"
#include "shop/shop_treasure_controller.h"
#include "shop/shop_treasure_function.h"
#include "sprites/sprite_proxy.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/widgets/ui_buy_button.h"

namespace fern {
namespace {

constexpr char kBg[] = "Panel/img_Bg/";

std::string P(std::string_view path) { return std::string(kBg) + std::string(path); }

// Null both when there is no drop function and when its treasure function is of another kind, so
// callers test one pointer for both cases.
ShopTreasureFunction* ShopChest(const Ref<NATreasureDropFunction>& function) {
  return function ? dynamic_cast<ShopTreasureFunction*>(function->GetTreasureFunction()) : nullptr;
}

}  // namespace

void UIShopTreasureView::OnCtor() { m_presenter = MakePresenter<UIShopTreasurePresenter>(); }

void UIShopTreasureView::OnLoaded() { OnClick(P("btn_Buy"), {m_presenter.Get(), &UIShopTreasurePresenter::OnBuy}); }

void UIShopTreasureView::RefreshLocalization() { SetLocalized(P("text_Tips"), "幸运仓库描述文字"); }

void UIShopTreasureView::OnOpen(const Ptr<IUIModel>& args) { m_presenter->Open(args.As<ShopTreasureModel>()); }

void UIShopTreasureView::Update(float deltaTime) { m_presenter->Update(deltaTime); }

void UIShopTreasurePresenter::Open(const Ptr<ShopTreasureModel>& model) {
  _shopTreasureModel = model;
  // Makes the first Update after opening write the time at once instead of waiting for a full
  // second to pass.
  timeShown = false;
  RequestData();
}

void UIShopTreasurePresenter::RequestData() {
  const Ptr<ShopTreasureModel>& model = _shopTreasureModel;
  if (!model) return;
  // The preview arrives through the callback, which lays out the cards in ShowRewards; nothing
  // here reads a result.
  Notify(MSG_DROP_TRYDROPDATA, model->dropId, Action<TryDropData>{this, &UIShopTreasurePresenter::ShowRewards});
  for (const TableRow& row : TableRow::All(tableName)) {
    if (row.Text("AppleShopID") != model->shopAppleId) continue;
    // The first row with the model's product decides the price. A cell that does not parse leaves
    // _price as it was.
    _price = TryParseFloat(row.Text("price")).value_or(_price);
    break;
  }
  View().Get<UIBuyButton>(P("btn_Buy"))->SetButton(PayType::USD, _price);
  // Cleared before the lookup, so that a chest from an earlier opening is not kept when this one
  // is not found. Without a function Update closes the window, and without an article OnBuy does
  // nothing.
  _normalArticle = nullptr;
  _function = nullptr;
  if (const Ptr<SpriteProxy>& sprites = GameServer::GetInstance().spriteProxy) {
    if (const Ptr<NormalArticle> article = sprites->GetSprite<NormalArticle>(model->spriteId)) {
      _normalArticle = article;
      _function = FunctionOf<NATreasureDropFunction>(article.Get(), GameConstants::ARTICLE_FUNCTION_TREASURE);
    }
  }
}

// Up to four in a row; a preview of more makes more cards like the first.
void UIShopTreasurePresenter::ShowRewards(const TryDropData& preview) {
  UIShopTreasureView& view = View();
  const Ref<platform::Node> area = view.Child(P("Rewards"));
  // Cards left from an earlier preview are hidden first and then switched on again one by one, so
  // a shorter preview shows no stale cards.
  for (const Ref<platform::Node>& child : area->ChildList()) child->SetActive(false);
  for (size_t i = 0; i < preview.dataList.size(); ++i) {
    const DropEntityData& record = preview.dataList[i];
    const std::string name = Format("Item{0}", i);
    Ref<platform::Node> item = view.TryChild(P("Rewards/" + name));
    if (!item) {
      item = view.Child(P("Rewards/Item0"))->Clone(area);
      item->SetName(name);
    }
    // Cards stand 310 apart and start at -465, so four of them stand at -465, -155, 155 and 465,
    // centred on 0.
    item->SetLocalPosition(Vec3(static_cast<float>(i) * 310 - 465, 0, 0));
    item->SetActive(true);
    const UIElement card(item);
    card.SetItem("Icon", record.tableId);
    const TableRow article("table_article", record.tableId);
    // An item without a row in the article table shows as level 1 with an empty name.
    card.SetText("text_Lv", Format("Lv{0}", article ? article.Text("ArticleLevel") : std::string("1")));
    card.SetText("text_Count", Format("x{0}", record.productCount));
    card.SetText("text_Name", article ? Localize(article.Text("Namekey")) : std::string());
  }
}

void UIShopTreasurePresenter::Update(float deltaTime) {
  ShopTreasureFunction* chest = ShopChest(_function);
  const auto now = static_cast<float>(platform::Clock::RealTimeSinceStartup());
  if (!timeShown || now - lastTime >= 1) {
    timeShown = true;
    lastTime = now;
    // A missing chest counts as no time left. The text drops fractions while the test below does
    // not: with 0.5 seconds left the window shows zero and stays open until the next check.
    const float left = chest ? chest->TimeLeft() : 0;
    View().SetText(P("Time/text_Time"), TimeHelper::GetHaveHourTimeFormat(static_cast<int>(left)));
    if (left <= 0) {
      UIManager::GetInstance().Close(UIDefine::UIShopTreasureView);
      return;
    }
  }
  // The game stands still under the window, but the chest's widget counts on.
  if (chest && _normalArticle) chest->OnUpdate(deltaTime * _normalArticle->TimeScale());
}

void UIShopTreasurePresenter::OnBuy() {
  if (!_shopTreasureModel || !_normalArticle) return;
  // The chest's sprite, drop, place and product are announced before the payment is started, while
  // the article is still at hand.
  Notify(MSG_SHOP_TREASURE, _shopTreasureModel->spriteId, _shopTreasureModel->dropId, ShopTreasureController::Shop,
         _normalArticle->Coordinate(), _shopTreasureModel->shopAppleId);
  PayProxy::PayCoin(static_cast<int64_t>(PayType::USD), _price, _shopTreasureModel->shopAppleId, BI::ObtainPath::空,
                    false);
  UIManager::GetInstance().Close(UIDefine::UIShopTreasureView);
}

}  // namespace fern
