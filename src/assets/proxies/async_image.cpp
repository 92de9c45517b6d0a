/*
 * Loads an atlas and shows one of its pictures, holding the load operation for as long as the
 * picture is wanted.
 */
#include "assets/proxies/async_image.h"

#include <utility>

#include "assets/resource_facade.h"
#include "platform/draw/atlas.h"
#include "platform/draw/sprite_renderer.h"
#include "platform/widgets/image.h"

namespace fern {

void AsyncImage::SetSprite(std::string_view atlas, std::string_view sprite, const Action<>& onLoaded) {
  // The names are recorded when the load starts, so repeating a pending request returns here too,
  // and its onLoaded does not run.
  if (disposed || (atlas == atlasName && sprite == spriteName)) return;
  atlasName = atlas;
  spriteName = sprite;
  ReleaseAtlas();
  // A load that has been overtaken by a later request still calls back.
  const auto show = [this, onLoaded, request = ++requestCount](const Ptr<platform::Atlas>& loaded) {
    // If request 1 finishes after request 2 was made, 1 is compared with 2 and its result is
    // dropped.
    if (disposed || request != requestCount) return;
    Show(loaded->GetPicture(spriteName));
    onLoaded();
  };
  ao = ResourceFacade::GetInstance().LoadAsset<platform::Atlas>(atlasName, {this, show});
}

void AsyncImage::Dispose() {
  if (std::exchange(disposed, true)) return;
  Show(nullptr);
  ReleaseAtlas();
}

void AsyncImage::Show(const Ptr<platform::Picture>& picture) {
  if (image) image->SetSprite(picture);
  if (spriteRenderer) spriteRenderer->SetPicture(picture);
}

void AsyncImage::ReleaseAtlas() {
  // The member is emptied before the operation is disposed of.
  if (ao) std::exchange(ao, nullptr)->Dispose();
}

}  // namespace fern
