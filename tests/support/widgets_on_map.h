#pragma once

#include <optional>
#include <string_view>

#include "base/geometry.h"
#include "hud/core/hud_type.h"

namespace fern {

class NormalArticle;
class Playtest;

// Where the player sees a part of the widget of this kind over the article (the whole widget for an empty part);
// nothing when the widget or that part is hidden.
std::optional<Vec2> WidgetPoint(const NormalArticle& article, HUDType type, std::string_view part = {});
std::optional<Vec2> WidgetPoint(Cell cell, HUDType type, std::string_view part = {});

bool WidgetShowing(Cell cell, HUDType type);

// Taps that part where the player sees it and lets half a second pass; throws, naming what is missing, when there is
// nothing to tap.
void TapWidget(Playtest& game, Cell cell, HUDType type, std::string_view part);

}  // namespace fern
