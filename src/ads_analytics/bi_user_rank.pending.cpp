/*
 * Does nothing in each method, so no rank is requested.
 */
#include "ads_analytics/bi_user_rank.h"

namespace fern {

void BIUserRank::SetCanReadTable(bool) {}

void BIUserRank::ChangeUser() {}

void BIUserRank::RequestRank() {}

}  // namespace fern
