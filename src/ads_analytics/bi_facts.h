#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "ads_analytics/bi_parameters.h"

// What analytics says about the state of the game. A fact about something that is not loaded is the empty text.
namespace fern {

class MapStatistics;

namespace BI {

using Keys = std::initializer_list<std::string_view>;

// The id of the present game state.
std::string Position();

// The statistics of a map that is in memory, or null.
const MapStatistics* StatisticsOf(int levelId);
// These add the named facts in order.
void AddMapFacts(BIParameters& parameters, const MapStatistics* map, Keys keys);
void AddPlayerFacts(BIParameters& parameters, Keys keys);

// Adds each common parameter that is not there yet.
void FillCommonParameters(BIParameters& parameters);

// A map and the player, as they are reported on entering or leaving.
BIParameters VisitFacts(const MapStatistics* map, bool withBigBubbles);

}  // namespace BI
}  // namespace fern
