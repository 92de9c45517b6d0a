#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/geometry.h"
#include "base/object.h"

namespace fern {

class BaseSprite;

// A meadow nine cells across whose every cell but those of its edge holds an article, the middle of the view too.
std::string CrowdedMeadow(int article);

// What a bubble's own pictures cover on the screen, in pixels from the bottom left: not the widgets that hang on it,
// as the arrow that points at it.
Rect OnScreen(const BaseSprite& bubble);

// What keeps the player from finding a bubble: nothing when it shows whole, on free ground, clear of the buttons, of
// the clouds and of every other bubble of the list.
std::optional<std::string> Unfound(const BaseSprite& bubble, const std::vector<Ptr<BaseSprite>>& all);

}  // namespace fern
