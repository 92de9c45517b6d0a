/*
 * Keeps the two table ids as given and leaves the looked-up fields at their defaults, 0 or empty.
 */
#include "map/plots/views/ui_pop_up_habitat_model.h"

namespace fern {

UIPopUpHabitatModel::UIPopUpHabitatModel(const std::string& groupTableId, int articleTableId)
    : UIPopUpBaseModel(PopUpType::Habitat), groupTableId(groupTableId), articleTableId(articleTableId) {}

}  // namespace fern
