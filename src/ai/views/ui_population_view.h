#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "account/settings/setting_proxy.h"
#include "ai/views/ui_population_model.h"
#include "base/routine.h"
#include "core/bi_parameters.h"
#include "ui/core/ui_base_presenter.h"
#include "ui/core/ui_base_view.h"
#include "ui/core/ui_item_list.h"

namespace fern {

class NormalArticleTableData;
class UIPopulationGoodsItemView;
class UIPopulationView;
namespace platform {
class Slider;
}

// One creature or article of the chosen group, with a merge button once there are enough of it.
class UIPopulationItemView : public UIElement {
 public:
  using UIElement::UIElement;

  void Refresh(int64_t spriteType, const PopulationRow& row, int count, const Action<int>& mergeCB);
  // Shows the merge button when there are enough for a merge of that size.
  void RefreshMergeBtn(int mergeNeedCount);

  int64_t m_spriteType = 0;
  Ptr<CreatureTableData> m_data_CS;
  const NormalArticleTableData* m_data_NA = nullptr;
  int m_ID = -1;
  int m_count = 0;
  Action<int> m_mergeCB;

 private:
  void OnMergeClick();
  bool bound = false;
};

// One chain group's tab, showing the picture of the group's first member.
class UIPopulationToggleItemView : public UIElement {
 public:
  using UIElement::UIElement;

  void Refresh(int index, int mergeGroupId, const Action<bool, int>& callBack);
  void SetRedPoint(int count);

  int m_index = -1;
  int m_mergeGroupID = -1;
  Action<bool, int> m_callBack;

 private:
  bool bound = false;
};

// Gathers the population, draws the chosen group and merges from the list.
class UIPopulationPresenter : public UIPresenter<UIPopulationView> {
 public:
  using MergeCountTypeEnum = fern::MergeCountTypeEnum;

  void AttachView(UIBaseView& view) override;
  void RequestData() override;
  // Finds the list's authored row, once the window is loaded.
  void BindList();

  MergeCountTypeEnum MergeCountType() const { return m_mergeCountType; }
  // Also stores the choice for the account.
  void SetMergeCountType(MergeCountTypeEnum type);

  void RefreshView(bool playItemAnimation);
  void MergeCallBack(int tableId);
  void OnToggleChanged(bool isOn, int index);

  // The merge-need slider.
  void OnSliderPointerDown();
  void OnSliderRelease();
  void OnSliderValueChanged(float value);
  void OnSliderMoveDone();
  void OnRefreshViewMsg();

  Ptr<BaseSprite> GetBaseSprite(int spriteId) const { return m_model->GetBaseSprite(spriteId); }
  PopulationRow GetTableData(int tableId) const { return m_model->GetCreatureTableDataByCharacterID(tableId); }
  void SetPopulationCount();
  void SetPersonCount();

  const UIPopulationModel& Model() const { return *m_model; }

  int LastRefreshGroupID = -1;

 private:
  void RefreshToggle();
  void RefreshContent(int mergeGroupId);
  void RefershToggleRedPoint();
  void RefreshMergeButtons();
  void MoveSlider(float to);
  void SendWorkerEvent(int spriteId);
  static Routine RequestLater(Ref<UIPopulationPresenter> presenter);

  Ptr<UIPopulationModel> m_model;
  UIItemList<UIPopulationItemView> m_itemViewList;
  std::vector<Ptr<UIPopulationToggleItemView>> m_toggleItems;
  std::vector<Ref<platform::Node>> m_toggleObjs;
  Ptr<UIPopulationGoodsItemView> m_goodsItemView;
  int m_currentToggleIndex = -1;
  // Where the template puts the window and its light, beside the tabs: with no tab to show they stand in the middle.
  std::optional<Vec2> windowPlace;
  std::optional<Vec2> lightPlace;
  MergeCountTypeEnum m_mergeCountType = MergeCountTypeEnum::MERGE_THREE;
  bool m_hasInvokeSliderLogic = false;
  BIParameters m_parameter;
};

// The population window: the creatures and mergeable articles of the home map by chain group.
class UIPopulationView : public UIBaseView {
 public:
  Ptr<UIPopulationPresenter> presenter;
  Ref<platform::Slider> slider;

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnHide() override;
};

// A locked plot needs more population: shows how far the home has come and leads to the shop or the window above.
class UIPopulationPopUpView : public UIBaseView {
 protected:
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnOpenAnimationDone() override;
  void OnCloseAnimationDone() override;
  void OnHide() override;

 private:
  void OnShopClick();
  void OnPopulationClick();
  Ptr<UIModel> model;
};

// What one creature adds to the population, from the details bar.
class UIDetailBarPopulationPopUpView : public UIBaseView {
 public:
  void RefreshLocalization() override;

 protected:
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnHide() override;

 private:
  Ptr<UIModel> model;
};

}  // namespace fern
