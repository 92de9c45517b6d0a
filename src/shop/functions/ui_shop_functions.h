#pragma once

#include <string>

#include "ads_analytics/bi_parameters.h"
#include "base/delegate.h"
#include "base/object.h"
#include "core/bus/subscriptions.h"
#include "merge/drops/drop_entity_data.h"
#include "merge/drops/drop_input_drop_data.h"

namespace fern {

class DropLogic;
class UIShopPresenter_new;
struct ShopDailyBoxTableData_new;
struct ShopGoodsTableData;

// The base of the shop window's buying, sending and daily box: the window's presenter, if there is one.
class UIShop_BaseFunction_new : public Object {
 public:
  explicit UIShop_BaseFunction_new(UIShopPresenter_new* presenter);

 protected:
  Ref<UIShopPresenter_new> shopPresenter;
};

// Charges one goods by its currency and ends the purchase.
class UIShop_BuyGoodsFunction : public UIShop_BaseFunction_new {
 public:
  using UIShop_BaseFunction_new::UIShop_BaseFunction_new;

  void BuyCommonGoods(const ShopGoodsTableData& goods, const Action<bool>& callback);

 private:
  bool PayFunc();
  void OnPurchaseEnd(bool success);
  void PaySuccessFunc();
  void PayWithAD();
  void NotifyBI(int price);

  const ShopGoodsTableData* TableData = nullptr;
  Action<bool> OnPurchaseEnd_Callback;
  BIParameters m_parameters;
  int currentPrice = 0;
};

// Hands over what was bought: onto the map, into shop bubbles while the shop is open, or into the mailbox of its level.
class UIShop_SendGoodsFunction_new : public UIShop_BaseFunction_new {
 public:
  explicit UIShop_SendGoodsFunction_new(UIShopPresenter_new* presenter);
  ~UIShop_SendGoodsFunction_new() override;

  // A group of -1 is the goods' group on the open page; the bought goods' contents, and its gift drops.
  void SendCommonGoods(const ShopGoodsTableData& goods, int groupId);
  void SendGifts(const ShopGoodsTableData& goods, int groupId);

  static int CurrentLevelID();
  static bool ShopViewIsOpen();
  DropEntityData GetDropItemType(int levelId, int dropId);

 private:
  // The goods' level, and whether it was found.
  bool TargetLevel(const ShopGoodsTableData& goods, int groupId, bool forGifts, int& level) const;
  void Notify_Fly_Bubble(int goodsId, int articleId, int64_t type);
  void Notify_Fly_Bubble_Drop(int goodsId, int dropId);
  void DropAtScreenCentre(int dropId);

  Ptr<DropLogic> _dropLogic;
  DropInputDropData dropInputData;
};

// Serves the daily box goods: today's box, collected once a login day.
class UIShop_DailyBoxFunction_new : public UIShop_BaseFunction_new {
 public:
  UIShop_DailyBoxFunction_new(UIShopPresenter_new* presenter, const ShopGoodsTableData* goods,
                              const Action<const ShopDailyBoxTableData_new*>& refresh);

  const ShopDailyBoxTableData_new* GetDailyBoxData();
  void BuyDailyBox();
  void SendDailyBoxArticles();
  void OnRefreshView(int goodsId, int index);
  void Release();

 private:
  const ShopGoodsTableData* m_tableData = nullptr;
  const ShopDailyBoxTableData_new* m_dailyBoxData = nullptr;
  Action<const ShopDailyBoxTableData_new*> RefreshShopDailyBoxView_Action;
  Subscriptions subscriptions;
};

}  // namespace fern
