#pragma once

#include <vector>

#include "activitylevel/na_activity_order_conversion_function.h"
#include "ui/core/ui_base_presenter.h"
#include "ui/core/ui_base_view.h"
#include "ui/core/ui_model.h"

namespace fern {

class ActivityOrderSpine;
class UIActivityOrderConversionView;
class UIActivityOrderConversionInfoView;

// Opens the exchange window; `tableId` is the character whose tab it prefers. It waits its turn with the popups.
class UIActivityOrderModel : public UIModel {
 public:
  UIActivityOrderModel() { toCache = true; }

  ActivityOrderOpenType openType = ActivityOrderOpenType::Click_Spine;
  int tableId = 0;
};

// The exchange window's logic: the characters of the activity as up to three tabs, ready ones first, and the selected
// one's order.
class UIActivityOrderConversionPresenter : public UIPresenter<UIActivityOrderConversionView> {
 public:
  enum class TabBarShowType { Select = 0, UnSelect = 1, Disable = 2 };
  static constexpr int _maxTabCount = 3;

  void SetData(const Ptr<UIActivityOrderModel>& model);
  void RequestData() override;
  void Select(const Ptr<ActivityOrderSpine>& spine);
  void TabClick(int tab);
  void Conversion();
  void OnHide();

  const std::vector<Ptr<ActivityOrderSpine>>& Spines() const { return _spineList; }
  const Ptr<ActivityOrderSpine>& Current() const { return _currentActivityOrderSpine; }
  const Ptr<UIActivityOrderModel>& Model() const { return _uIArticleOrderModel; }

 private:
  TabBarShowType GetTabBarShowType(int tableId, ActivityOrderSpine& spine, bool selected) const;
  void SetItemShow(int tab, TabBarShowType type);
  void RefreshLists();

  Ptr<UIActivityOrderModel> _uIArticleOrderModel;
  std::vector<Ptr<ActivityOrderSpine>> _spineList;
  std::vector<TabBarShowType> _tabTypes;
  Ptr<ActivityOrderSpine> _currentActivityOrderSpine;
};

// The exchange window: the selected character's picture, what its order asks against what the map holds, what it gives,
// and the button that hands the order over once the map holds it all.
class UIActivityOrderConversionView : public UIBaseView {
 public:
  void ShowConversionBtn(bool show) const;
  void ConversionClick();

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnHide() override;

 private:
  friend class UIActivityOrderConversionPresenter;

  Ptr<UIActivityOrderConversionPresenter> presenter;
};

// The rules of the exchange orders, in pages.
class UIActivityOrderConversionInfoPresenter : public UIPresenter<UIActivityOrderConversionInfoView> {
 public:
  void RequestData() override;
  void ChangeToIndex(int index);
  void ChangeItem(int value);
  int Index() const { return _index; }
  void Reset() { _index = 0; }

 private:
  int _index = 0;
};

class UIActivityOrderConversionInfoView : public UIBaseView {
 public:
  int PageCount() const;

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnHide() override;

 private:
  friend class UIActivityOrderConversionInfoPresenter;

  Ptr<UIActivityOrderConversionInfoPresenter> presenter;
};

}  // namespace fern
