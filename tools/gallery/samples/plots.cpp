#include "gallery/gallery.h"
#include "map/plots/views/ui_plot_treasure_model.h"
#include "map/plots/views/ui_pop_up_habitat_model.h"
#include "ui/core/ui_define.h"

namespace fern {

void AddPlotSamples(Gallery& gallery) {
  gallery.Add(UIDefine::UIPopUpPlotTreasurePreviewView, [] {
    const auto model = Make<UIPlotTreasureModel>();
    model->islandNameKey = "article_name_91101";
    model->_articleList = {{91101, 2}, {91201, 1}, {91101, 3}};
    return model;
  });
  gallery.Add(UIDefine::UIHabitatView, [] { return Make<UIPopUpHabitatModel>("", 20101); });
  gallery.Add(UIDefine::UIHabitatRewardView, [] {
    const auto model = Make<UIPopUpHabitatModel>("", 20101);
    model->PopUpType = PopUpType::HabitatReward;
    return model;
  });
}

}  // namespace fern
