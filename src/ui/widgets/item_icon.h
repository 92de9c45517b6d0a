#pragma once

#include <cstdint>

#include "platform/scene/component.h"

namespace fern {

namespace platform {
class Image;
}

// A box that shows any item of the game, as a picture or as a live figure.
class ItemIcon : public platform::Component {
 public:
  // A type that is a token shows that token.
  void Show(int id, int64_t type) const;
  void Describe(platform::Fields& fields) override;

 private:
  Ref<platform::Image> image;
  Ref<platform::Node> figure;
  float share = 1;  // of the node's rect
};

}  // namespace fern
