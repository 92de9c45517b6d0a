/*
 * Shows which treasures a plot holds and what each may give. The view passes its model to the
 * presenter, whose RequestData merges equal treasures and shows one entry for each kind; each
 * entry then asks for its drop chances by message and fills its rewards when DataCallBack is
 * called. Entries and rewards are copies of hidden templates, kept and reused from one opening to
 * the next. Hiding therefore has to switch all of them off, or a shorter list would leave old ones
 * on show.
 */
#include "map/plots/views/ui_plot_treasure_views.h"

#include <algorithm>

#include "base/format.h"
#include "base/parse.h"
#include "config/localization.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "merge/drops/drop_input_drop_data.h"
#include "merge/drops/messages.h"
#include "platform/widgets/scroll_view.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/messages.h"
#include "ui/widgets/quality_system.h"

namespace fern {
namespace {

using namespace GameConstants;
using Node = platform::Node;

constexpr char kScroll[] = "Panel/ScrollView";

// The n-th copy of a template under its parent, made on first use.
Ref<Node> CopyAt(const Ref<Node>& model, int index) {
  const Ref<Node> parent = model->Parent();
  // The template stays hidden; copies follow it.
  while (parent->ChildCount() <= index + 1) {
    const Ref<Node> copy = model->Clone(parent);
    copy->SetLocalPosition(Vec3(0));
  }
  // Child 0 is the template, so copy 0 is child 1, and the template has to come first under its
  // parent. Asked for index 2 while just the template is there, the loop makes three copies and
  // this returns child 3.
  return parent->Children()[index + 1];
}

// Articles and creatures are rated by the quality system, and tokens by their table row if they
// have one; the token range leaves out GAMEOBJECT_FIGURE_LIMIT itself. Anything else rates 1, and
// no result is below 1.
int QualityOf(int64_t itemType, int tableId) {
  if (itemType == GAMEOBJECT_SPRITE_ARTICLE || itemType == GAMEOBJECT_SPRITE_BIOLOGY) {
    return std::max(1, QualitySystem::GetInstance().GetQualityLevelByTableID(tableId));
  }
  if (itemType >= GAMEOBJECT_FIGURE_GOLD && itemType < GAMEOBJECT_FIGURE_LIMIT && TableRow("table_token", itemType)) {
    return std::max(1, TableRow("table_token", itemType).Int("Level", 1));
  }
  return 1;
}

}  // namespace

void PlotTreasureRewardItem::Show() {
  Root()->SetActive(true);
  Refresh();
}

void PlotTreasureRewardItem::OnHide() { Root()->SetActive(false); }

void PlotTreasureRewardItem::Refresh() {
  SetItem("BG/IconBG", _entityData.tableId, _entityData.dropItemType);
  // The frame number is held between 1 and 5, so a quality of 7 takes ui_slot_5.
  SetSprite("BG/Frame",
            Format("ui_slot_{0}", std::clamp(QualityOf(_entityData.dropItemType, _entityData.tableId), 1, 5)));
  // The chance is a fraction of 1: 0.125 shows as 12.5%.
  SetText("BG/probabilityText", Format("{0:F1}%", _entityData.probaility * 100));
}

void PlotTreasureView::Show() {
  SetItem("TreasureInfo/BG/Icon", _data.tableId);
  SetText("TreasureInfo/BG/Count", Format("x{0}", _data.count));
  // An article without a drop id sends -1.
  const int dropId = TableRow("table_article", _data.tableId).Int("TreasureDropId1", -1);
  Notify(MSG_DROP_PROBABILITY, dropId, Action<DropProbability>(this, &PlotTreasureView::DataCallBack));
  Root()->SetActive(true);
}

void PlotTreasureView::DataCallBack(const DropProbability& preview) {
  int least = 0;
  int most = 0;
  // The ranges of the repositories add up: 1 to 2 and 0 to 3 show as 1 to 5.
  for (const auto& [repository, range] : preview.minMaxDic) least += range[0], most += range[1];
  SetLocalized("RewardInfo/BG/RewardText", "商店其他文字key17", least, most);
  const Ref<Node> model = Child("Reward/Item");
  model->SetActive(false);
  for (size_t i = 0; i < preview.dataList.size(); ++i) {
    // A new item is made just when the list outgrows those already there. Items past the end of a
    // shorter list are not touched here and count on OnHide having hidden them.
    if (i >= _itemList.size()) _itemList.push_back(Make<PlotTreasureRewardItem>(CopyAt(model, static_cast<int>(i))));
    _itemList[i]->SetData(preview.dataList[i]);
    _itemList[i]->Show();
  }
}

void PlotTreasureView::OnHide() {
  Root()->SetActive(false);
  for (const Ptr<PlotTreasureRewardItem>& item : _itemList) item->OnHide();
}

void UIPopUpPlotTreasurePreviewPresenter::RequestData() {
  if (!_model) return;
  std::vector<UIPlotTreasureData>& list = _model->_articleList;
  // Sorting puts equal ids side by side, so that one pass can add them up: ids 9, 7 and 7 with a
  // count of 1 each give an entry for 7 with 2, then one for 9 with 1. The sum is written to the
  // first of each run, in the model's own list.
  std::ranges::sort(list, {}, &UIPlotTreasureData::tableId);
  const Ref<Node> model = View().TreasureParent()->Children()[0];
  model->SetActive(false);
  int entry = 0;
  for (size_t i = 0; i < list.size();) {
    size_t end = i + 1;
    while (end < list.size() && list[end].tableId == list[i].tableId) list[i].count += list[end++].count;
    if (entry >= static_cast<int>(_itemList.size())) _itemList.push_back(Make<PlotTreasureView>(CopyAt(model, entry)));
    _itemList[entry]->SetData(list[i]);
    _itemList[entry]->Show();
    ++entry;
    i = end;
  }
}

void UIPopUpPlotTreasurePreviewPresenter::HideAll() {
  for (const Ptr<PlotTreasureView>& item : _itemList) item->OnHide();
}

Ref<UIElement::Node> UIPopUpPlotTreasurePreviewView::TreasureParent() const {
  return Child("Panel/ScrollView/Viewport/Content");
}

void UIPopUpPlotTreasurePreviewView::OnCtor() { presenter = MakePresenter<UIPopUpPlotTreasurePreviewPresenter>(); }

void UIPopUpPlotTreasurePreviewView::OnLoaded() {
  OnClick("Panel/BG/CloseBtn",
          Action<>(this, [] { UIManager::GetInstance().Close(UIDefine::UIPopUpPlotTreasurePreviewView); }));
}

void UIPopUpPlotTreasurePreviewView::OnOpen(const Ptr<IUIModel>& args) {
  _model = args.As<UIPlotTreasureModel>();
  if (!_model) return;
  presenter->SetModel(_model);
  Get<platform::ScrollView>(kScroll)->SetNormalizedPosition({0, 0});
  presenter->RequestData();
  SetLocalized("Panel/BG/TitleText", _model->islandNameKey);
}

void UIPopUpPlotTreasurePreviewView::OnHide() {
  presenter->HideAll();
  Get<platform::ScrollView>(kScroll)->SetNormalizedPosition({0, 1});
  // EndPopupProcess takes the model, so the pointer is cleared after it.
  EndPopupProcess(_model);
  _model = nullptr;
}

}  // namespace fern
