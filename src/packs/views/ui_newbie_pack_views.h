#pragma once

#include <vector>

#include "packs/views/ui_system_shop_goods_item_view.h"
#include "ui/core/ui_base_presenter.h"
#include "ui/core/ui_base_view.h"
#include "ui/core/ui_model.h"

namespace fern {

struct UISystemShopTableData;

class UINewbiePackageModel : public UIModel {
 public:
  int SystemID = 0;
};

class UILuckyRainbowModel : public UIModel {
 public:
  int SystemShopID = 0;
};

class UINewbiePackagePresenter;
class UILuckyRainbowPresenter;

// The newbie pack of the homeland: its goods, price and time left.
class UINewbiePackageView : public UIBaseView {
 public:
  void RefreshLocalization() override;

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnHide() override;

 private:
  friend class UINewbiePackagePresenter;
  Ptr<UINewbiePackagePresenter> m_presenter;
};

class UINewbiePackagePresenter : public UIPresenter<UINewbiePackageView> {
 public:
  void AttachView(UIBaseView& view) override;
  void SetModel(const Ptr<UINewbiePackageModel>& model);
  void OnHide();
  void OnClickBuyBtn();

 private:
  void SetSystemID(int id);
  void RefreshContent();
  void OnTimer(int id, std::string text);
  void OnSystemClose(int id);

  Ptr<UINewbiePackageModel> m_model;
  const UISystemShopTableData* m_tableData = nullptr;
  int m_systemID = 0;
  std::vector<Ptr<UISystemShopGoodsItemView>> m_cards;
};

// A lucky rainbow of the homeland: what it holds, its price and time left.
class UILuckyRainbowView : public UIBaseView {
 public:
  void RefreshLocalization() override;

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnHide() override;

 private:
  friend class UILuckyRainbowPresenter;
  Ptr<UILuckyRainbowPresenter> m_presenter;
};

class UILuckyRainbowPresenter : public UIPresenter<UILuckyRainbowView> {
 public:
  void AttachView(UIBaseView& view) override;
  void SetModel(const Ptr<UILuckyRainbowModel>& model);
  void OnHide();
  void OnBuyBtnClickFunc();

 private:
  void SetSystemShopID(int id);
  // The pack's goods on their cards, as the newbie window draws them; whether there were any.
  bool RefreshContent();
  void OnTimer(int id, std::string text);
  void OnSystemClose(int id);

  Ptr<UILuckyRainbowModel> m_model;
  const UISystemShopTableData* m_tableData = nullptr;
  int m_systemShopID = -1;
  std::vector<Ptr<UISystemShopGoodsItemView>> m_cards;
};

// What the homeland's and the outposts' screens call to offer these packs.
void OpenNewbiePackView();
// 0 the first lucky rainbow, 1 the second.
void OpenLuckyRainbowView(int which);

}  // namespace fern
