#pragma once

#include <string_view>
#include "platform/scene/node.h"

namespace fern {

class ObjectToggle;
namespace platform {
class SpriteRenderer;
class WorldText;
}  // namespace platform

// Small steps for widgets in the world. Each skips a part that is missing or gone.
class UIHelper {
 public:
  static void SetActive(const Ref<platform::Node>& go, bool active);
  // Shown only with a text.
  static void SetText(const Ref<platform::WorldText>& tmp, std::string_view text);
  // Shown only with a picture's name; the picture comes from that atlas.
  static void SetSpriteRender(const Ref<platform::SpriteRenderer>& sr, std::string_view atlas,
                              std::string_view filename);
  // Scales the picture so that it stands `size` pixels wide, whatever its own width.
  static void SetSpriteRenderSize(const Ref<platform::SpriteRenderer>& sr, float size);
  static void SetToggle(const Ref<ObjectToggle>& toggle, bool enabled);

  // The component of the child at that path, or none.
  template <class T>
  static Ref<T> GetComponent(const Ref<platform::Node>& go, std::string_view path) {
    if (!go) return nullptr;
    const Ref<platform::Node> child = go->Find(path);
    return child ? child->GetComponent<T>() : nullptr;
  }
};

}  // namespace fern
