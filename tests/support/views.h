#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"

namespace fern {

class Playtest;

bool IsOpen(std::string_view view);
// Whether a card waits in the queue for a payout's coins and stars to land, to open as they do: a loop that puts the
// cards away goes on while one is held.
bool PopupHeld();

// Plays on until the view is open, for a minute at the most, and a second more for it to settle.
void WaitForView(Playtest& game, std::string_view view);

// The texts of the tips showing now; none while the tips view is shut.
std::vector<std::string> ShownTips();
// Where the toasts showing now stand on the screen.
std::vector<Rect> ShownToasts();
// Which of the named parts, those showing, a toast showing now lies on, each with where both stand.
std::vector<std::string> PartsUnderToasts(Playtest& game, const std::vector<std::string>& parts);

}  // namespace fern
