/*
 * Fits an item's picture or figure into a share of this node's own rect, handing both targets to
 * UIImageSizeHelper.
 */
#include "ui/widgets/item_icon.h"

#include "platform/scene/fields.h"
#include "platform/widgets/image.h"
#include "platform/widgets/rect_layout.h"
#include "ui/widgets/ui_image_size_helper.h"

namespace fern {

void ItemIcon::Show(int id, int64_t type) const {
  // The rect is read afresh here, so a node resized later needs another Show.
  const Vec2 box = Require(platform::RectLayout::Of(GetNode())).Size() * share;
  UIImageSizeHelper::SetImageSize(id, type, image, {}, box, figure);
}

void ItemIcon::Describe(platform::Fields& fields) {
  Component::Describe(fields);
  fields("image", image);
  fields("figure", figure);
  fields("share", share);
}

}  // namespace fern
