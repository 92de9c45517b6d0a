#pragma once

#include <cstdint>
#include <string>

#include "base/delegate.h"
#include "base/geometry.h"

// What the specials that carry something for the player share: bubbles, balloons and purple balls.
namespace fern {

namespace platform {
class Node;
}  // namespace platform

enum class DropPlaceType;

// Fits the carried thing's picture into a box of that size under its wrapper: by the bounds that the art records for
// it, else by the picture's own.
void FitCarriedPicture(const Ref<platform::Node>& transform, Vec3 localPosition, const std::string& resName, Vec2 size);

// A carried reward lands on the map that it names, else beside its wrapper.
DropPlaceType CarriedRewardPlace(int toLevelId);

// The cells that an article of that row covers.
Cell ArticleFootprint(int articleId);

// An overflow pile holds its amount in its own record, which a parcel or a bubble's item does not carry. It goes on
// as the currency that its tap pays (0 for an article that is no pile).
bool IsOverflowPile(int64_t kind, int tableId);
int64_t PileCurrency(int tableId);

// Asks the map whether that article, let out at the cell, would find room. The answer comes during the call.
void AskRoomForCarriedArticle(int articleId, Cell from, int toLevelId, int64_t deathCountDown,
                              const Action<bool, Cell>& answer);

}  // namespace fern
