#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace fern {

class Playtest;

// The view's own close button, tapped as Playtest::Close does; false when the view is not open or has none in reach.
bool CloseByItsButton(Playtest& game, std::string_view view);
// A tap on the node at that path where a finger reaches it; false when it is missing, hidden or covered.
bool TapIfReached(Playtest& game, std::string_view path);
// The open view that lies where a finger would tap the node at that path and comes and goes over other screens, as a
// popup that came up or a new feature's icon about to fly to its button: one in the popup layer or above, other than
// the node's own. None when the node is missing or hidden, when the tap would reach it, or when what lies over it is
// of the screens below.
std::optional<std::string> CoveredBy(Playtest& game, std::string_view path);
// The path, for Playtest::Tap, of the first node shown in the open view whose name begins so, nearest the view first:
// a list's rows are named after what they hold ("TaskItem340101").
std::optional<std::string> ShownNamed(std::string_view view, std::string_view beginning);

// The popups that a merge on the island may bring up, each with what a player taps to put it away: the level-up and
// what comes with it (a new recipe or outfit, the tasks done and new, a feature that opens, a new find for the book),
// and the offer packs that a level opens, closed, or given up when offered only once.
std::span<const std::pair<const char*, const char*>> PopupsAfterAMerge();

}  // namespace fern
