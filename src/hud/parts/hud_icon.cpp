/*
 * Fits pictures into a HUD node's box around one remembered centre. Show and ShowItem both pass
 * that centre and the box to the sprite helpers, so each new picture is placed by the same point
 * and not by the last one.
 */
#include "hud/parts/hud_icon.h"

#include "config/table_row.h"
#include "platform/draw/picture.h"
#include "platform/draw/sprite_renderer.h"
#include "platform/scene/fields.h"
#include "platform/scene/node.h"
#include "sprites/graphics/sprite_asset_loader_in_world.h"
#include "sprites/graphics/sprite_bounds_helper.h"

namespace fern {

using platform::SpriteRenderer;

void HUDIcon::Describe(platform::Fields& fields) {
  Component::Describe(fields);
  fields("box", box);
  fields.Copied(center);
}

// A centre that is already set, by an earlier Show or through Describe, means there is nothing
// left to fit here.
void HUDIcon::Awake() {
  if (!center) Show(GetNode().GetComponent<SpriteRenderer>()->GetPicture());
}

Vec3 HUDIcon::Center() {
  // Read once, at the first need; a node moved later keeps its first centre.
  if (!center) center = GetNode().LocalPosition();
  return *center;
}

void HUDIcon::Show(const Ptr<platform::Picture>& picture) {
  if (!picture) return;
  GetNode().GetComponent<SpriteRenderer>()->SetPicture(picture);
  SpriteBoundsHelper::SetSpriteRender(&GetNode(), picture, Center(), box);
}

void HUDIcon::ShowItem(int id, int64_t type) {
  // A type without a row in table_token leaves the id as it was passed.
  if (const TableRow token("table_token", type); token) id = token.Int("TokenIcon", 0);
  const auto renderer = GetNode().GetComponent<SpriteRenderer>();
  SpriteAssetLoader_InWorld::LoadSpriteAsset(id, renderer, Center(), box, renderer->SortingLayerName(),
                                             renderer->sortingOrder);
}

}  // namespace fern
