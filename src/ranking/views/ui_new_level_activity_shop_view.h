#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "ui/core/ui_base_presenter.h"
#include "ui/core/ui_base_view.h"

namespace fern {

class UINewLevelActivityShopView;

// One offer of the key shop.
struct UINewLevelActivityShopTableData {
  int ID = 0;
  int ActivityID = 0;
  int PositionID = 0;
  int BuyTimesRange_MinNum = 0;
  int BuyTimesRange_MaxNum = 0;
  int GoodsType = 0;
  int GoodsCount = 0;
  int CurrencyType = 0;  // a pay type
  int CurrencyValue = 0;
  std::string GoodsImage;
  std::string GoodsIcon;
  std::string GoodsName;
  std::string GoodsDesc;
};

// The key shop's offers, read once.
class UINewLevelActivityShopData {
 public:
  void Load();
  // The last of the position's rows, in table order, that applies from no more purchases than these.
  const UINewLevelActivityShopTableData* GetTableData(int activityID, int positionID, int buyTimes) const;

 private:
  bool loaded = false;
  OrderedMap<int, UINewLevelActivityShopTableData> rows;
  OrderedMap<int, std::vector<int>> byActivity;
};

class UINewLevelActivityShopPresenter : public UIPresenter<UINewLevelActivityShopView> {
 public:
  static constexpr int kActivityId = 7101;

  void RequestData() override;
  void HandleData();

 private:
  UINewLevelActivityShopData table;
  int activityId = kActivityId;
};

// The key shop: the stamina that starting a race level costs, three offers whose price follows their purchases.
class UINewLevelActivityShopView : public UIBaseView {
 public:
  // One card.
  class ItemView : public Object {
   public:
    ItemView(const Ref<platform::Node>& node, const Action<>& bought);
    void Refresh(const UINewLevelActivityShopTableData* row);
    void RefreshLocalization();
    void OnClickBuyButton();

   private:
    Ref<platform::Node> node;
    std::optional<UINewLevelActivityShopTableData> row;
    Action<> bought;
  };

  void HandleDataAndRefresView(const std::vector<const UINewLevelActivityShopTableData*>& offers);

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void RefreshLocalization() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnHide() override;

 private:
  Ptr<UINewLevelActivityShopPresenter> presenter;
  std::vector<Ptr<ItemView>> items;
};

}  // namespace fern
