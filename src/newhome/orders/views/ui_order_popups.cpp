/*
 * Runs two windows that come up unasked: one hails newly unlocked recipes, the other offers a skin
 * for diamonds. Each takes its model in OnOpen, fills texts and pictures from it, and ends with
 * EndPopupProcess when hidden. The recipe window clones its two entries on opening, plays their
 * clips in turn from OnOpenAnimationDone and Update, and destroys them in OnHide. The skin window
 * compares the diamonds with the price, hands the charge to a payment popup, and once paid records
 * the skin, asks for it to be worn and closes.
 */
#include "newhome/orders/views/ui_order_popups.h"

#include "ads_analytics/obtain_path.h"
#include "base/format.h"
#include "config/localization.h"
#include "config/table_datas.h"
#include "core/game_server.h"
#include "newhome/messages.h"
#include "newhome/orders/order_config.h"
#include "newhome/orders/order_system.h"
#include "newhome/orders/skin_config.h"
#include "newhome/orders/spine_order_data.h"
#include "newhome/orders/views/order_items.h"
#include "newhome/orders/views/order_models.h"
#include "persistence/player.h"
#include "persistence/player/coin_proxy.h"
#include "platform/input/input_module.h"
#include "platform/motion/clip_player.h"
#include "platform/scene/node.h"
#include "platform/widgets/image.h"
#include "shop/pay_type.h"
#include "sprites/graphics/skeletal/spine_ui_controller.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/messages.h"
#include "ui/popups/ui_pure_text_pop_up_model.h"
#include "ui/widgets/ui_common_tools.h"
#include "ui/widgets/ui_image_size_helper.h"

namespace fern {
namespace {

constexpr float kSecondEntrySeconds = 0.8f;
constexpr const char* kRecipeParent = "Panel/Content/RecipeContent";
constexpr const char* kRecipeModel = "Panel/Content/RecipeContent/Recipe";
constexpr const char* kCloth = "Panel/Content";

}  // namespace

// UINewRecipeView

void UINewRecipeView::OnLoaded() {}

void UINewRecipeView::RefreshLocalization() { SetLocalized("Panel/Content/ContinueText", "提示继续"); }

// It comes up on its own, perhaps amid the player's quick taps on the map, and takes none of them until they stop.
void UINewRecipeView::OnOpen(const Ptr<IUIModel>& model) {
  platform::InputModule::TakeNoTapsYet(Root());
  args = model.As<UINewRecipeModel>();
  // A model of another type ends here, before any entry is cloned.
  if (!args) return;
  const Ref<platform::Node> entry = Child(kRecipeModel);
  for (Ref<platform::Node>& recipe : recipes) {
    // The node in the scene is just a pattern. Each opening makes two clones of it and OnHide
    // destroys them, so they do not pile up.
    recipe = entry->Clone(Child(kRecipeParent));
    recipe->SetActive(true);
  }
  // The clock stands still until the opening animation is done, or the second entry could pop
  // before the first.
  playNextAnimation = false;
  delatAnimationTime = 0;
  Refresh(*args);
}

void UINewRecipeView::Refresh(const UINewRecipeModel& model) {
  if (model.orderType == OrderType::FLOWER) SetLocalized("Panel/Content/Title/Text", "解锁鲜花标题文字");
  if (model.orderType == OrderType::FOOD) SetLocalized("Panel/Content/Title/Text", "解锁食材标题文字");
  // Both slots are written whatever the list holds: with one recipe, slot 1 is emptied and hidden,
  // and recipes past the second are not shown.
  for (int i = 0; i < 2; ++i) {
    const UIElement entry(recipes[i]);
    const Ref<platform::Image> icon = entry.Get<platform::Image>("Root/Bg/Icon");
    if (i < static_cast<int>(model.infoList.size()) && model.infoList[i]) {
      const int id = model.infoList[i]->Id;
      entry.SetText("Root/Text", Localize(OrEmpty(TableDatas::GetDataArticle(id, "Namekey"))));
      UIImageSizeHelper::SetImageSize(id, icon, Vec3(0), Vec2(168));
      recipes[i]->SetActive(true);
    } else {
      entry.SetText("Root/Text", "");
      icon->SetSprite(nullptr);
      recipes[i]->SetActive(false);
    }
  }
}

void UINewRecipeView::PlayEntry(int slot) const {
  // The slots are null before the first opening and after OnHide.
  if (!recipes[slot]) return;
  if (const Ref<platform::ClipPlayer> clips = recipes[slot]->GetComponent<platform::ClipPlayer>()) clips->Play();
}

void UINewRecipeView::OnOpenAnimationDone() {
  playNextAnimation = true;
  delatAnimationTime = 0;
  PlayEntry(0);
}

void UINewRecipeView::Update(float deltaTime) {
  if (!playNextAnimation) return;
  // At 0.25 s a frame the sum is 0.75 after three frames and 1.0 after the fourth, which plays
  // slot 1 and clears the flag so that it plays once.
  delatAnimationTime += deltaTime;
  if (delatAnimationTime < kSecondEntrySeconds) return;
  playNextAnimation = false;
  PlayEntry(1);
}

void UINewRecipeView::OnHide() {
  for (Ref<platform::Node>& recipe : recipes) {
    if (recipe) recipe->Destroy();
    // Dropping the reference keeps a second OnHide or a late PlayEntry away from a destroyed node.
    recipe = nullptr;
  }
  playNextAnimation = false;
  EndPopupProcess(args);
}

// UINewClothView

void UINewClothView::OnLoaded() {
  spineUIController = Make<SpineUIController>();
  OnClick(Format("{0}/CostBtn", kCloth), {this, &UINewClothView::OnClickBuy});
  OnClick(Format("{0}/Close", kCloth), {this, [] { UIManager::GetInstance().Close(UIDefine::UINewClothView); }});
}

void UINewClothView::RefreshLocalization() { SetLocalized("Panel/Content/Title/Text", "推广标题文字内容"); }

// It comes up on its own, perhaps amid the player's quick taps on the map, and takes none of them until they stop.
void UINewClothView::OnOpen(const Ptr<IUIModel>& model) {
  platform::InputModule::TakeNoTapsYet(Root());
  args = model.As<UINewClothModel>();
  if (args && args->skinInfo) Refresh(*args->skinInfo);
}

void UINewClothView::Refresh(const SkinInfo& skin) {
  SetText(Format("{0}/ClothName", kCloth), Localize(skin.NameKey));
  SetText(Format("{0}/ClothDesc", kCloth), skin.DescribeKey.empty() ? std::string() : Localize(skin.DescribeKey));
  SetText(Format("{0}/UnlockText", kCloth), skin.UnlockKey.empty() ? std::string() : Localize(skin.UnlockKey));
  // PASS shows the note and BUY the price button; a DEFAULT skin shows neither.
  Show(Format("{0}/UnlockText", kCloth), skin.Unlock == SkinInfo::UnlockType::PASS);
  SetText(Format("{0}/CostBtn/Text", kCloth), Format("{0}", skin.Price));
  Show(Format("{0}/CostBtn", kCloth), skin.Unlock == SkinInfo::UnlockType::BUY);
  // Each opening shows the skin anew: one skeleton and one effect, never two.
  lastSpineRes.clear();
  ShowSkinSkeleton(skin, Child(Format("{0}/SpineRoot", kCloth)), Child(Format("{0}/EffectRoot", kCloth)), lastSpineRes,
                   *spineUIController);
}

void UINewClothView::OnClickBuy() {
  if (!args || !args->skinInfo) return;
  const SkinInfo& skin = *args->skinInfo;
  const Ptr<Player>& player = GameServer::GetInstance().player;
  // Until the player's coins are there they count as 0, so a skin with a price is refused with the
  // tip.
  const float diamonds = player && player->coin ? static_cast<float>(player->coin->Diamond()) : 0;
  // An equal amount is enough: at a price of 300, 300 diamonds open the payment popup and 299
  // bring up the tip.
  if (diamonds < skin.Price) {
    UICommonTools::GetInstance().ShowCommonTips(Localize("推广钻石不足系统提示文字"));
    return;
  }
  const Ptr<UIPureTextPopUpModel> popup = Make<UIPureTextPopUpModel>(UIPureTextPopUpModel::SubType::SHOW_TIP);
  popup->title = Localize("购买皮肤弹窗标题");
  popup->desc = Localize("购买皮肤弹窗文字", Format("{0}", skin.Price), Localize(skin.NameKey));
  popup->payType = static_cast<int64_t>(PayType::DIAMOND);
  popup->payValue = skin.Price;
  popup->CoinObtainPath = BI::ObtainPath::购买皮肤;
  // Copied by value, so that the callback, which runs after the payment popup, needs neither the
  // model nor the skin pointer.
  const int actorId = skin.ActorId;
  const int index = skin.Index;
  popup->AddButtonCB(PopUpButtonType::BUY,
                     {this, [actorId, index](bool paid) {
                        // Without payment nothing is recorded, and this window stays open.
                        if (!paid) return;
                        if (const Ptr<OrderSystem>& orders = GameServer::GetInstance().orderSystem) {
                          orders->SendToBI_Unlock(actorId, index);
                        }
                        UICommonTools::GetInstance().ShowCommonTips(Localize("推广购买成功系统提示文字"));
                        // Ownership is recorded before the change is asked for. AddSkin does not
                        // dress the customer, so the message below is needed as well.
                        if (SpineOrderData* records = PlayerSpineOrders()) {
                          records->AddSkin(actorId, index);
                        }
                        Notify(MSG_SPINE_ORDER_CHANGE_SKIN, actorId, index);
                        UIManager::GetInstance().Close(UIDefine::UINewClothView);
                      }});
  Notify(MSG_UI_OPEN_POPUPPANEL, popup);
}

void UINewClothView::OnHide() { EndPopupProcess(args); }

}  // namespace fern
