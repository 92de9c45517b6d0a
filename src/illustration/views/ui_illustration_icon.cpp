/*
 * Builds the picture node for a table id and hands it out inactive, so the caller must activate
 * it. One copy is kept at a time: a new request destroys the previous node, so an earlier result
 * must not be used afterwards.
 */
#include "illustration/views/ui_illustration_icon.h"

#include "base/errors.h"
#include "platform/scene/scene.h"
#include "platform/widgets/image.h"
#include "ui/widgets/ui_image_size_helper.h"

namespace fern {

Ref<platform::Node> UIIllustrationIcon::GetInstance(int tableId) {
  Clear();
  instance = platform::Scene::Instantiate("UIIllustractionIcon");
  instance->SetActive(false);
  const Ref<platform::Node> image = instance->Find("ImageIcon/ImageIcon");
  UIImageSizeHelper::SetImageSize(tableId, image ? image->GetComponent<platform::Image>() : nullptr, Vec3(0),
                                  Vec2(135, 135), instance->Find("SpineIcon/SpineIcon"));
  return instance;
}

void UIIllustrationIcon::Clear() {
  if (instance) instance->Destroy();
  instance = nullptr;
}

}  // namespace fern
