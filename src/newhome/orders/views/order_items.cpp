/*
 * Fills and wires the small parts of the order screen: tabs, order-kind buttons, item cards,
 * customer and outfit cards, and the large outfit panel. Each part wraps one scene node, hooks its
 * buttons in the constructor and passes taps to the UIOrderSystemView it was given, which in turn
 * feeds the part through its Refresh and OnChanged methods. Cards keep the id or SkinInfo pointer
 * they were last given, so a tap acts on what is showing. Two shared helpers load a table picture
 * and swap a skin's skeleton and effect.
 */
#include "newhome/orders/views/order_items.h"

#include "assets/resource_manager.h"
#include "base/format.h"
#include "config/localization.h"
#include "config/table_datas.h"
#include "config/table_row.h"
#include "newhome/orders/order_config.h"
#include "newhome/orders/order_system.h"
#include "newhome/orders/skin_config.h"
#include "newhome/orders/views/ui_order_system_view.h"
#include "platform/scene/scene.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "sprites/graphics/skeletal/spine_ui_controller.h"
#include "ui/widgets/ui_image_size_helper.h"

namespace fern {
namespace {

// Turns channels of 0 to 255 into 0 to 1 with full opacity: 50, 86, 139 becomes about 0.196,
// 0.337, 0.545.
constexpr Color Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }

constexpr Color kPanelSelected = Rgb(255, 255, 255);
constexpr Color kPanelUnselected = Rgb(50, 86, 139);
constexpr float kPanelSelectedSize = 40;
constexpr float kPanelUnselectedSize = 36;
constexpr Color kSheetNormal = Rgb(41, 77, 130);
constexpr Color kSheetSelected = Rgb(110, 147, 213);
constexpr Color kSheetDisabled = Rgb(41, 77, 130);

// Switches a node only when it differs, as the marks of the screen do every frame.
void Switch(const UIElement& element, std::string_view path, bool shown) {
  // A path that the node does not have is passed over, so a button may lack one of the marks.
  const Ref<platform::Node> node = element.TryChild(path);
  if (node && node->ActiveSelf() != shown) element.Show(path, shown);
}

// Gives null when the node or its image component is missing; UISheetButton hands that straight to
// SetSprite.
Ptr<platform::Picture> PictureOf(const Ref<platform::Node>& node) {
  const Ref<platform::Image> image = node ? node->GetComponent<platform::Image>() : nullptr;
  return image ? image->Sprite() : nullptr;
}

}  // namespace

void SetUIShowPicture(const UIElement& element, std::string_view path, int uiShowId) {
  const TableRow row("table_article_uishow", uiShowId);
  const Ref<platform::Image> image = element.Get<platform::Image>(path);
  if (!row) {
    // An id without a table row clears the picture, so that a reused card does not keep the one it
    // showed before.
    image->SetSprite(nullptr);
    return;
  }
  image->SetSprite(ResourceManager::GetInstance().LoadSpriteImage(row.Text("AtlasName"), row.Text("Image")));
  // The native size is that of the current sprite, so this has to follow SetSprite.
  image->SetNativeSize();
}

void ShowSkinSkeleton(const SkinInfo& skin, const Ref<platform::Node>& spineRoot, const Ref<platform::Node>& effectRoot,
                      std::string& lastSpineRes, SpineUIController& controller) {
  // The skeleton name is the whole test: the same name leaves both nodes untouched, even if the
  // effect or animation differs. A caller that wants a rebuild clears lastSpineRes first, as
  // UINewClothView does.
  if (skin.Resources == lastSpineRes) return;
  for (const Ref<platform::Node>& root : {spineRoot, effectRoot}) {
    if (!root) continue;
    for (const Ptr<platform::Node>& child : root->Children()) child->Destroy();
  }
  if (!skin.Effect.empty() && effectRoot) platform::Scene::Instantiate(skin.Effect, effectRoot);
  // Recorded for an empty name too, so that a skin without a skeleton empties the nodes once and
  // the next real skeleton counts as a change.
  lastSpineRes = skin.Resources;
  if (skin.Resources.empty() || !spineRoot) return;
  controller.LoadResources(skin.Resources, spineRoot);
  controller.SetAnimation(skin.Animation, true);
}

// UIPanelButton

UIPanelButton::UIPanelButton(UIOrderSystemView& owner, const Ref<platform::Node>& node, PanelType type,
                             const Ref<platform::Node>& panel)
    : UIElement(node), panelType(type), view(owner), panelObj(panel) {
  OnClick({}, {this, [this] { view.OnChangePanel(panelType); }});
}

void UIPanelButton::OnLocalization(std::string_view text) const { SetText("Text", std::string(text)); }

void UIPanelButton::OnChanged(bool selected) const {
  // The selected tab takes no taps, as its panel is already open.
  SetInteractable({}, !selected);
  const Ref<platform::Text> label = Get<platform::Text>("Text");
  label->SetColor(selected ? kPanelSelected : kPanelUnselected);
  label->SetFontSize(selected ? kPanelSelectedSize : kPanelUnselectedSize);
  if (panelObj) panelObj->SetActive(selected);
  Show("Flag", selected);
}

// UISheetButton

UISheetButton::UISheetButton(UIOrderSystemView& owner, const Ref<platform::Node>& node, OrderType type)
    : UIElement(node), orderType(type), view(owner) {
  OnClick({}, {this, [this] { view.OnChangeSheet(orderType, true); }});
}

void UISheetButton::OnLocalization(std::string_view text) const { SetText("Text", std::string(text)); }

void UISheetButton::OnChanged(State value) {
  const char* look = nullptr;
  Color color = kSheetNormal;
  switch (value) {
    case State::DISABLED:
      look = "Disabled";
      color = kSheetDisabled;
      break;
    case State::SELECTED:
      look = "Selected";
      color = kSheetSelected;
      break;
    case State::NORMAL: look = "Normal"; break;
    // A value outside the three looks leaves both the pictures and the stored state as they were,
    // because state is assigned after the switch.
    default: return;
  }
  state = value;
  // The looks are child nodes that serve as picture sources: for SELECTED, the flag copies the
  // picture of Flag/Selected and the button itself copies that of Selected.
  Get<platform::Image>("Flag")->SetSprite(PictureOf(Child(Format("Flag/{0}", look))));
  Get<platform::Image>({})->SetSprite(PictureOf(Child(look)));
  Get<platform::Text>("Text")->SetColor(color);
}

// The three marks exclude one another. COMPLETE matches none and so clears them all, which the
// view uses when no order is chosen.
void UISheetButton::UpdateOrderState(OrderState orderState) const {
  Switch(*this, "Waiting", orderState == OrderState::WAITING);
  Switch(*this, "Cooked", orderState == OrderState::COOKED);
  Switch(*this, "Cooking", orderState == OrderState::COOKING);
}

// UIItemIcon

UIItemIcon::UIItemIcon(UIOrderSystemView* owner, const Ref<platform::Node>& node, PanelType type, Vec2 iconSize)
    : UIElement(node), panelType(type), size(iconSize), view(owner) {
  OnClick("Button", {this, &UIItemIcon::OnItemClick});
}

void UIItemIcon::SetActive(bool active) const {
  if (Root()->ActiveSelf() != active) Root()->SetActive(active);
}

void UIItemIcon::RefreshId(int id) {
  tableId = id;
  RefreshImage();
}

void UIItemIcon::RefreshImage() const {
  const Ref<platform::Image> image = Get<platform::Image>("Image");
  // An empty slot shows nothing, not even its card.
  const bool empty = tableId == OrderSystem::__INVALID_ID__;
  Show("Bg", !empty);
  if (empty) {
    image->SetSprite(nullptr);
    Hide("Image");
    return;
  }
  // itemType goes in together with the id, so a caller that changes it does so before RefreshId,
  // as ShowRewards does.
  UIImageSizeHelper::SetImageSize(tableId, itemType, image, Vec3(0), size);
  Show("Image");
}

void UIItemIcon::RefreshCount(std::string_view text) const {
  SetText("Button/Text", std::string(text));
  // The pill behind the count is optional in the node, and the text is set either way.
  if (Child("Button/CountBg")) Show("Button/CountBg", !text.empty());
}

void UIItemIcon::RefreshName(std::string_view text) const {
  if (!Child("Name")) return;
  SetText("Name", std::string(text));
  Show("Name", !text.empty());
}

void UIItemIcon::RefreshLevel(std::string_view text) const { SetText("LevelText/Text", std::string(text)); }

void UIItemIcon::SetGreyed(bool grey) const { SetGrey("Image", grey); }

// The lock is read back from the scene: a card is locked while its LevelText shows. The methods
// that switch that label therefore also decide whether OnItemClick opens a recipe.
bool UIItemIcon::Locked() const { return Child("LevelText")->ActiveSelf(); }

void UIItemIcon::RefreshSeason(OrderSeason season, int homeLevel) const {
  const OrderInfo* info = OrderConfig::GetOrderInfo(tableId);
  // Bouquets are left to RefreshDecoration, which in turn skips the other kinds, so the view can
  // run either method over its whole mixed list.
  if (!info || info->OrderType == OrderType::FLOWER) return;
  if (info->InSeason(OrderSeason::DEFAULT)) {
    // Recipes of the DEFAULT season go by home level: with ConditionParam1 at 5, level 4 is locked
    // and level 5 is open. Without a condition the recipe is open.
    const bool locked = info->Condition && homeLevel < info->Condition->ConditionParam1;
    SetGreyed(locked);
    Show("LevelText", locked);
    return;
  }
  // Out of season a recipe is grey but not locked, so a tap still gets through and can explain
  // why.
  SetGreyed(!info->InSeason(season));
  Hide("LevelText");
}

void UIItemIcon::RefreshDecoration(int progress) const {
  const OrderInfo* info = OrderConfig::GetOrderInfo(tableId);
  if (!info || info->OrderType != OrderType::FLOWER) return;
  // Reaching the bound is enough: with ConditionParam1 at 10, progress 9 is locked and progress 10
  // is open.
  const bool locked = info->Condition && progress < info->Condition->ConditionParam1;
  SetGreyed(locked);
  Show("LevelText", locked);
}

void UIItemIcon::RefreshSeason(bool fresh) const { SetGreyed(!fresh); }

void UIItemIcon::RefreshState(OrderState state, bool lacking) const {
  // A waiting order that still lacks ingredients gets no mark, so the mark means that it can be
  // cooked now.
  Show("WaitingFlag", state == OrderState::WAITING && !lacking);
  Show("CookingFlag", state == OrderState::COOKING);
  Show("CookedFlag", state == OrderState::COOKED);
}

void UIItemIcon::RefreshSize(bool selected) const { Show("Arrow", selected); }

void UIItemIcon::OnItemClick() {
  // Icons made without a view and icons of empty slots swallow the tap.
  if (!view || tableId == OrderSystem::__INVALID_ID__) return;
  switch (panelType) {
    case PanelType::ORDER: view->RefreshOrder(tableId); break;
    case PanelType::RECIPE:
      if (!Locked()) view->RefreshRecipeTip(tableId, Child("TipTarget"));
      break;
    case PanelType::FOOD: view->RefreshFoodTip(tableId, Child("TipTarget")); break;
    case PanelType::ORDER_OTHER: break;
  }
}

// UIActorIcon

UIActorIcon::UIActorIcon(UIOrderSystemView& owner, const Ref<platform::Node>& node) : UIElement(node), view(owner) {
  OnClick("Button", {this, [this] { view.OnClickActor(tableId); }});
}

void UIActorIcon::Refresh(int id, State value) {
  tableId = id;
  state = value;
  // The picture is found in two steps: the article's UIShow value names the row of
  // table_article_uishow that holds it.
  SetUIShowPicture(*this, "Mask/Image", TableRow("table_article", id).Int("UIShow", 0));
  Show("Glow", state != State::SELECTED);
  Show("SelectedGlow", state == State::SELECTED);
  Show("Selected", state == State::SELECTED);
  Show("Locked", state == State::LOCK);
  // The view gives UNLOCK to a customer who has come but has no outfit, hence the waiting label.
  Show("Waiting", state == State::UNLOCK);
  SetText("Waiting/Text", Localize("换肤敬请期待文字内容"));
}

// UISkinIcon

UISkinIcon::UISkinIcon(UIOrderSystemView& owner, const Ref<platform::Node>& node) : UIElement(node), view(owner) {
  OnClick("Button", {this, [this] {
                       // The pointer is null until the first Refresh, and a tap before that does
                       // nothing.
                       if (skinInfo) view.OnClickSkin(skinInfo->ActorId, skinInfo->Index);
                     }});
  OnClick("CostBtn", {this, [this] {
                        if (skinInfo) view.OnBuySkin(skinInfo->ActorId, skinInfo->Index);
                      }});
  OnClick("EquipBtn", {this, [this] {
                         if (skinInfo) view.OnChangeSkin(skinInfo->ActorId, skinInfo->Index);
                       }});
  OnClick("UnequipBtn", {this, [this] {
                           // Index 0 takes the outfit off and gives the customer its own look
                           // back.
                           if (skinInfo) view.OnChangeSkin(skinInfo->ActorId, 0);
                         }});
}

void UISkinIcon::Refresh(const SkinInfo& skin, bool selected, bool owned, bool worn) {
  // Keeps the address and no copy, so the SkinInfo passed in must stay alive for as long as the
  // icon can be tapped.
  skinInfo = &skin;
  Show("Image/Lock", !owned);
  Show("Image/Unlock", worn);
  Show("Glow", !selected);
  Show("Selected", selected);
  Show("SelectedGlow", selected);
  const std::string name = Localize(skin.NameKey);
  SetText("Bg/Text", name);
  SetText("Selected/Bg/Text", name);
  SetText("CostBtn/Text", Format("{0}", skin.Price));
  SetText("EquipBtn/Text", Localize("换肤更换按钮文字"));
  SetText("UnequipBtn/Text", Localize("换肤还原按钮文字"));
  SetText("UnlockText", skin.UnlockKey.empty() ? std::string() : Localize(skin.UnlockKey));
  // At most one of these four shows, and none on a card that is not selected. An owned skin offers
  // to be put on or taken off, an unowned one its price or the pass note; an unowned DEFAULT skin
  // gets none of them.
  Show("UnlockText", selected && !owned && skin.Unlock == SkinInfo::UnlockType::PASS);
  Show("CostBtn", selected && !owned && skin.Unlock == SkinInfo::UnlockType::BUY);
  Show("EquipBtn", selected && owned && !worn);
  Show("UnequipBtn", selected && owned && worn);
  SetUIShowPicture(*this, "Mask/Image", skin.UIShowId);
}

void UISkinIcon::SetActive(bool active) const {
  if (Root()->ActiveSelf() != active) Root()->SetActive(active);
}

// UIClothDetail

UIClothDetail::UIClothDetail(UIOrderSystemView& owner, const Ref<platform::Node>& node)
    : UIElement(node), view(owner), spineUIController(Make<SpineUIController>()) {
  // Builds the action of three buttons: wear false buys the skin, wear true puts it on, and off
  // turns that into index 0.
  const auto skinCall = [this](bool wear, bool off) {
    return Action<>(this, [this, wear, off] {
      if (!skinInfo) return;
      if (!wear) return view.OnBuySkin(skinInfo->ActorId, skinInfo->Index);
      view.OnChangeSkin(skinInfo->ActorId, off ? 0 : skinInfo->Index);
    });
  };
  OnClick("Panel/Content/CostBtn", skinCall(false, false));
  OnClick("Panel/Content/Close", {this, [this] { view.SwitchToDetail(false); }});
  OnClick("Panel/Content/EquipBtn", skinCall(true, false));
  OnClick("Panel/Content/UnequipBtn", skinCall(true, true));
}

void UIClothDetail::Refresh(const SkinInfo& skin, bool owned, bool worn) {
  skinInfo = &skin;
  SetText("Panel/Content/ClothName", Localize(skin.NameKey));
  SetText("Panel/Content/ClothDesc", skin.DescribeKey.empty() ? std::string() : Localize(skin.DescribeKey));
  SetText("Panel/Content/UnlockText", skin.UnlockKey.empty() ? std::string() : Localize(skin.UnlockKey));
  SetText("Panel/Content/CostBtn/Text", Format("{0}", skin.Price));
  SetText("Panel/Content/EquipBtn/Text", Localize("换肤更换按钮文字"));
  SetText("Panel/Content/UnequipBtn/Text", Localize("换肤还原按钮文字"));
  ShowSkinSkeleton(skin, Child("Panel/Content/SpineRoot"), Child("Panel/Content/EffectRoot"), lastSpineRes,
                   *spineUIController);
  // The same choice as on UISkinIcon, without the test for selection, since this panel holds a
  // single skin.
  Show("Panel/Content/UnlockText", !owned && skin.Unlock == SkinInfo::UnlockType::PASS);
  Show("Panel/Content/CostBtn", !owned && skin.Unlock == SkinInfo::UnlockType::BUY);
  Show("Panel/Content/EquipBtn", owned && !worn);
  Show("Panel/Content/UnequipBtn", owned && worn);
}

}  // namespace fern
