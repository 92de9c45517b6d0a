#pragma once

#include <cstdint>
#include <optional>
#include "base/geometry.h"
#include "platform/scene/component.h"

namespace fern {

namespace platform {
class Picture;
}

// Keeps its node's picture fitted into a box, centred on the place where the template put the node.
class HUDIcon : public platform::Component {
 public:
  void Describe(platform::Fields& fields) override;

  // Without a picture, the one that is shown stays.
  void Show(const Ptr<platform::Picture>& picture);
  // An article, a creature or a row of the display table. A type that is a token shows that token.
  void ShowItem(int id, int64_t type = 0);

  Vec2 box{56};  // pixels

 protected:
  void Awake() override;

 private:
  Vec3 Center();

  std::optional<Vec3> center;
};

}  // namespace fern
