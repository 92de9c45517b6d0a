#pragma once

#include <string>

#include "base/color.h"
#include "base/geometry.h"
#include "base/object.h"
#include "newhome/orders/order_season.h"
#include "newhome/orders/order_types.h"
#include "ui/core/ui_element.h"

namespace fern {

class UIOrderSystemView;
class SpineUIController;
struct SkinInfo;

// What a tap on an item icon of the order screen does.
enum class PanelType { ORDER = 1, RECIPE = 2, FOOD = 3, ORDER_OTHER = 4 };

// A tab of the order screen's content: order, recipe book or ingredients.
class UIPanelButton : public UIElement {
 public:
  UIPanelButton(UIOrderSystemView& owner, const Ref<platform::Node>& node, PanelType type,
                const Ref<platform::Node>& panel);
  void OnLocalization(std::string_view text) const;
  void OnChanged(bool selected) const;
  PanelType panelType;

 private:
  UIOrderSystemView& view;
  Ref<platform::Node> panelObj;
};

// A kind of order on the screen's left, with the marks of its orders.
class UISheetButton : public UIElement {
 public:
  enum class State { NORMAL = 0, SELECTED = 1, DISABLED = 2 };
  UISheetButton(UIOrderSystemView& owner, const Ref<platform::Node>& node, OrderType type);
  void OnLocalization(std::string_view text) const;
  void OnChanged(State value);
  void UpdateOrderState(OrderState state) const;
  State state = State::NORMAL;
  OrderType orderType;

 private:
  UIOrderSystemView& view;
};

// A dish, ingredient or reward, in any list of the screen.
class UIItemIcon : public UIElement {
 public:
  UIItemIcon(UIOrderSystemView* owner, const Ref<platform::Node>& node, PanelType type, Vec2 size);
  void SetActive(bool active) const;
  void RefreshId(int id);
  void RefreshImage() const;
  // The count on its pill, which shows only while there is a count.
  void RefreshCount(std::string_view text) const;
  // The name under the card, where the view gives one: an ingredient's, so that the player can tell what it is.
  void RefreshName(std::string_view text) const;
  void RefreshLevel(std::string_view text) const;
  // The recipe book: greyed by level or season, or by the decoration's progress for bouquets.
  void RefreshSeason(OrderSeason season, int homeLevel) const;
  void RefreshDecoration(int progress) const;
  // The ingredients: greyed when out of season.
  void RefreshSeason(bool fresh) const;
  void RefreshState(OrderState state, bool lacking) const;
  void RefreshSize(bool selected) const;
  void SetGreyed(bool grey) const;
  void OnItemClick();
  bool Locked() const;

  int tableId = -1;
  int64_t itemType = 1;  // an article, or the figure of a reward
  PanelType panelType;
  Vec2 size;

 private:
  UIOrderSystemView* view;
};

// A customer of the wardrobe.
class UIActorIcon : public UIElement {
 public:
  enum class State { NORMAL = 0, SELECTED = 1, LOCK = 2, UNLOCK = 3 };
  UIActorIcon(UIOrderSystemView& owner, const Ref<platform::Node>& node);
  void Refresh(int id, State state);
  int tableId = 0;
  State state = State::NORMAL;

 private:
  UIOrderSystemView& view;
};

// An outfit of the wardrobe.
class UISkinIcon : public UIElement {
 public:
  UISkinIcon(UIOrderSystemView& owner, const Ref<platform::Node>& node);
  void Refresh(const SkinInfo& skin, bool selected, bool owned, bool worn);
  void SetActive(bool active) const;
  const SkinInfo* skinInfo = nullptr;

 private:
  UIOrderSystemView& view;
};

// The outfit shown large, with its skeleton.
class UIClothDetail : public UIElement {
 public:
  UIClothDetail(UIOrderSystemView& owner, const Ref<platform::Node>& node);
  void Refresh(const SkinInfo& skin, bool owned, bool worn);
  const SkinInfo* skinInfo = nullptr;

 private:
  UIOrderSystemView& view;
  std::string lastSpineRes;
  Ptr<SpineUIController> spineUIController;
};

// Shows a skin's skeleton and effect under two nodes, replacing what they held unless it is the same skeleton.
void ShowSkinSkeleton(const SkinInfo& skin, const Ref<platform::Node>& spineRoot, const Ref<platform::Node>& effectRoot,
                      std::string& lastSpineRes, SpineUIController& controller);
// The picture of a row of table_article_uishow, at its own size.
void SetUIShowPicture(const UIElement& element, std::string_view path, int uiShowId);

}  // namespace fern
