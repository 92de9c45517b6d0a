#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace fern {

class Playtest;

// The view's own close button, tapped as Playtest::Close does; false when the view is not open or has none in reach.
bool CloseByItsButton(Playtest& game, std::string_view view);
// A tap on the node at that path where a finger reaches it; false when it is missing, hidden or covered.
bool TapIfReached(Playtest& game, std::string_view path);
// The path, for Playtest::Tap, of the first node shown in the open view whose name begins so, nearest the view first:
// a list's rows are named after what they hold ("TaskItem340101").
std::optional<std::string> ShownNamed(std::string_view view, std::string_view beginning);

}  // namespace fern
