#include "articles/views/ui_time_limit_pop_up_model.h"
#include "core/game_constants.h"
#include "gallery/gallery.h"
#include "merge/drops/drop_entity_data.h"
#include "specials/flotage/views/ui_beach_reward_model.h"
#include "ui/core/ui_define.h"

namespace fern {

void AddSpecialSamples(Gallery& gallery) {
  // A bottle washed ashore offers a sprig, 120 gold or 5 diamonds for an advert.
  gallery.Add(UIDefine::UIBeachRewardView, [] {
    std::vector<DropEntityData> rewards(3);
    rewards[0].DropItem(GameConstants::GAMEOBJECT_SPRITE_ARTICLE, 20102, 1);
    rewards[1].DropItem(GameConstants::GAMEOBJECT_FIGURE_GOLD, 0, 120);
    rewards[2].DropItem(GameConstants::GAMEOBJECT_FIGURE_DIAMOND, 0, 5);
    return Make<UIBeachRewardModel>(5, rewards, Action<int, int>());
  });
  // On the home island the middle card is its gold beans, with their picture and name.
  gallery.Add("UIBeachRewardView.beans", [] {
    std::vector<DropEntityData> rewards(3);
    rewards[0].DropItem(GameConstants::GAMEOBJECT_SPRITE_ARTICLE, 20102, 1);
    rewards[1].DropItem(GameConstants::GAMEOBJECT_FIGURE_HEROIC_GOLD_COUNT, 0, 125);
    rewards[2].DropItem(GameConstants::GAMEOBJECT_FIGURE_DIAMOND, 0, 3);
    return Make<UIBeachRewardModel>(5, rewards, Action<int, int>());
  });
  // A sprig in a big bubble that needs three adverts, one of them watched, with 75 of its 120 seconds left.
  gallery.Add(UIDefine::UITimeLimitPopUpView, [] {
    const Ptr<UITimeLimitPopUpModel> model = Make<UITimeLimitPopUpModel>();
    model->tableID = 20102;
    model->currentTimes = 1;
    model->totleTimes = 3;
    model->countdown = 75;
    model->totleTime = 120;
    return model;
  });
}

}  // namespace fern
