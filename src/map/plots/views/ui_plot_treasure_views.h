#pragma once

#include <vector>

#include "map/plots/views/ui_plot_treasure_model.h"
#include "merge/drops/drop_entity_data.h"
#include "ui/core/ui_base_presenter.h"
#include "ui/core/ui_base_view.h"

namespace fern {

class UIPopUpPlotTreasurePreviewView;
struct DropProbability;

// One possible reward of a treasure, with its chance.
class PlotTreasureRewardItem : public UIElement {
 public:
  using UIElement::UIElement;
  void SetData(const DropEntityData& data) { _entityData = data; }
  void Show();
  void OnHide();
  void Refresh();

 private:
  DropEntityData _entityData;
};

// One kind of treasure that a plot holds: its count, and what it may give.
class PlotTreasureView : public UIElement {
 public:
  using UIElement::UIElement;
  void SetData(const UIPlotTreasureData& data) { _data = data; }
  void Show();
  void OnHide();

 private:
  void DataCallBack(const DropProbability& preview);

  UIPlotTreasureData _data;
  std::vector<Ptr<PlotTreasureRewardItem>> _itemList;
};

// Fills the preview, one entry for each kind of treasure.
class UIPopUpPlotTreasurePreviewPresenter : public UIPresenter<UIPopUpPlotTreasurePreviewView> {
 public:
  void SetModel(const Ptr<UIPlotTreasureModel>& model) { _model = model; }
  void RequestData() override;
  void HideAll();

 private:
  Ptr<UIPlotTreasureModel> _model;
  std::vector<Ptr<PlotTreasureView>> _itemList;
};

// The treasures that a locked plot holds, and what each may give.
class UIPopUpPlotTreasurePreviewView : public UIBaseView {
 public:
  Ref<Node> TreasureParent() const;

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnHide() override;

 private:
  Ptr<UIPopUpPlotTreasurePreviewPresenter> presenter;
  Ptr<UIPlotTreasureModel> _model;
};

}  // namespace fern
