#pragma once

#include <vector>

#include "base/routine.h"
#include "core/bus/subscriptions.h"

#include "packs/ui_system_shop_table_data.h"
#include "ui/core/ui_base_presenter.h"
#include "ui/core/ui_base_view.h"
#include "ui/core/ui_model.h"

namespace fern {

class CheckTargetIsInContainer;
class MergeScrollRect;
class ScrollRectSlideToTarget;
class UIBuyButton;
class UIPermanentThreePacksPresenter;
class UIPermanentThreePacksView;
struct UIPermanentThreePacksTableData;
namespace platform {
class Toggle;
}

// Opens the permanent three packs on the offer of one map.
class UIpermanentThreePacksModel : public UIModel {
 public:
  int levelID = -1;
};

// One pack's card: its value, goods, description, price and the time left in the period.
class UIPermanentThreePacks_PackItemView : public Object {
 public:
  // One goods: its picture, its currency's small icon and how many.
  class GoodsItemView : public Object {
   public:
    void Init(const Ref<platform::Node>& gameObject);
    void Refresh(int iconID, int tokenID, int count);
    void Hide();

   private:
    Ref<platform::Node> go;
  };

  void Init(const Ref<platform::Node>& gameObject, UIPermanentThreePacksView& view,
            UIPermanentThreePacksPresenter& presenter);
  void Refresh(int packID, int index);
  void Hide();
  void OnClickBuyButton();
  // The card's watch on the row's frame, started on first use.
  fern::CheckTargetIsInContainer& Watch(UIPermanentThreePacksView& view);

  int m_packID = -1;
  int Index = -1;
  bool Showing = false;
  Ref<platform::Node> m_go;
  Ref<CheckTargetIsInContainer> CheckTargetIsInContainer;

 private:
  void SetOffset();
  void RefreshGoodsContent();
  void SetDesc();
  void OnScheduleCallback(int seconds);

  const UISystemShopTableData* m_SystemShopTableData = nullptr;
  std::vector<Ptr<GoodsItemView>> m_goodsItemViews;
  Subscriptions subscriptions;
};

// One page mark under the cards.
class UIPermanentThreePacks_MarkItemView : public Object {
 public:
  void Init(const Ref<platform::Node>& gameObject);
  void Refresh(int index);
  void Light(int index);
  void Hide();

  int m_index = -1;
  bool Showing = false;

 private:
  Ref<platform::Node> m_go;
  Ref<platform::Toggle> m_toggle;
};

// The permanent three packs on offer on a map: a row of cards swiped one to the middle at a time, arrows and marks.
class UIPermanentThreePacksView : public UIBaseView {
 public:
  static constexpr float PackItemWidth = 1400;

  void RefreshLocalization() override {}
  void Refresh(const std::vector<int>& packIDs);
  void ShowArrow(bool showLeft, bool showRight);
  void LightMarkItem(int index);
  void SlideToTarget(int index);

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnHide() override;

 private:
  friend class UIPermanentThreePacksPresenter;
  void AdjustPlaceHolderWidth();
  void OnClickBtnArrow_L();
  void OnClickBtnArrow_R();
  void OnEndDragScrollRect();
  Routine SlideNextFrame(Ref<platform::Node> target);

  Ptr<UIPermanentThreePacksPresenter> m_presenter;
  Ref<MergeScrollRect> m_PackScrollRect;
  Ref<ScrollRectSlideToTarget> m_PackSlideToTarget;
  std::vector<int> m_InContainerItems;
};

class UIPermanentThreePacksPresenter : public UIPresenter<UIPermanentThreePacksView> {
 public:
  void AttachView(UIBaseView& view) override;
  void RequestData() override {}
  void SetModel(const Ptr<UIpermanentThreePacksModel>& model);
  void OnViewNeedRefresh();
  void SetPackItemViews_ShowingCount(int count);
  int CurrentIndex() const { return m_currentIndex; }
  // Whether the popup queue opened the window, which then tells the queue when it hides.
  bool InProcess() const { return m_model && m_model->inProcess; }
  void SetCurrentIndex(int value);

  std::vector<Ptr<UIPermanentThreePacks_PackItemView>> PackItemViews;
  std::vector<Ptr<UIPermanentThreePacks_MarkItemView>> MarkItemViews;

 private:
  int m_currentIndex = -1;
  Ptr<UIpermanentThreePacksModel> m_model;
  const UIPermanentThreePacksTableData* m_currentGroupTableData = nullptr;
  int packItemViews_ShowingCount = 0;
};

}  // namespace fern
