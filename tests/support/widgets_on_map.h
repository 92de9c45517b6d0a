#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"
#include "hud/core/hud_type.h"

namespace fern {

class HUDBase;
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

// What the widget draws, on the screen; nothing for a widget that draws nothing.
std::optional<Rect> OnScreen(const HUDBase& widget);
// The buttons and tap-taking panels of the main screens that stand over a part of the screen, by their paths.
std::vector<std::string> ScreenPartsOver(const Rect& area);
// The pictures and words that the main screens draw over the map where a tap at their middle goes through them to the
// map behind, by their paths: each should be part of the screen.
std::vector<std::string> PartsThatLetTapsThrough();

}  // namespace fern
