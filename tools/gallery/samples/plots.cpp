#include "gallery/gallery.h"
#include "map/plots/views/ui_plot_treasure_model.h"
#include "map/plots/views/ui_pop_up_habitat_model.h"
#include "ui/core/ui_base_view.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

// No shore of ours is a habitat, so the sample fills in what a habitat's rows would give: the nest chain, whose
// hatchling is an epic creature, and a garden house for it to live in.
Ptr<UIPopUpHabitatModel> NestHabitat() {
  const auto model = Make<UIPopUpHabitatModel>("", 21005);
  model->chainName = "article_name_21003";
  model->buildingTableId = 20504;
  model->buildingName = UIPopUpHabitatModel::GetLocalName(model->buildingTableId);
  return model;
}

}  // namespace

void AddPlotSamples(Gallery& gallery) {
  gallery.Add(UIDefine::UIPopUpPlotTreasurePreviewView, [] {
    const auto model = Make<UIPlotTreasureModel>();
    model->islandNameKey = "article_name_91101";
    model->_articleList = {{91101, 2}, {91201, 1}, {91101, 3}};
    return model;
  });
  // With the picture of its home, which the plot's row would name.
  gallery.Add(UIDefine::UIHabitatView, [] {
    UIManager& views = UIManager::GetInstance();
    views.Open(UIDefine::UIHabitatView, NestHabitat());
    const Ptr<UIBaseView> view = views.GetPanelView(UIDefine::UIHabitatView);
    view->Show("Panel/rewards_left");
    view->SetSprite("Panel/rewards_left", "article_21003");
  });
  gallery.Add(UIDefine::UIHabitatRewardView, [] {
    const Ptr<UIPopUpHabitatModel> model = NestHabitat();
    model->PopUpType = PopUpType::HabitatReward;
    return model;
  });
}

}  // namespace fern
