#include "packs/ui_special_offer_data.h"

namespace fern {

// The special offer is not offered yet.
void UISpecialOfferData::Init() {}

}  // namespace fern
