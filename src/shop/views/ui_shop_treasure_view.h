#pragma once

#include <string>

#include "ui/core/ui_base_presenter.h"
#include "ui/core/ui_base_view.h"
#include "ui/core/ui_model.h"

namespace fern {

class NATreasureDropFunction;
class NormalArticle;
struct TryDropData;

// The one store product that every shop chest sells.
inline constexpr char kShopTreasureProduct[] = "fern.treasure.chest";

// What the treasure window is opened with.
class ShopTreasureModel : public IUIModel {
 public:
  ShopTreasureModel(int sprite, int drop, std::string product)
      : spriteId(sprite), dropId(drop), shopAppleId(std::move(product)) {}

  int spriteId;
  int dropId;
  std::string shopAppleId;
};

class UIShopTreasurePresenter;

// The shop chest's window: a preview of what it holds, the time it has left, and the price in money. It pauses the
// game, and closes when the chest's time runs out.
class UIShopTreasureView : public UIBaseView {
 public:
  void RefreshLocalization() override;
  void Update(float deltaTime) override;

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;

 private:
  friend class UIShopTreasurePresenter;
  Ptr<UIShopTreasurePresenter> m_presenter;
};

class UIShopTreasurePresenter : public UIPresenter<UIShopTreasureView> {
 public:
  static constexpr char tableName[] = "table_shop_appleid";

  void Open(const Ptr<ShopTreasureModel>& model);
  void RequestData() override;
  void Update(float deltaTime);
  void OnBuy();

 private:
  void ShowRewards(const TryDropData& preview);

  Ptr<ShopTreasureModel> _shopTreasureModel;
  Ref<NormalArticle> _normalArticle;
  Ref<NATreasureDropFunction> _function;
  float _price = 0;
  float lastTime = 0;
  bool timeShown = false;
};

}  // namespace fern
