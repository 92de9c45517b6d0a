#pragma once

#include "platform/widgets/image.h"

namespace fern {

// An image that shows only outside the masks round it: the dark cover of a guide, with a hole where a mask is.
class MaskImage : public platform::Image {
 protected:
  bool DrawsOutsideMasks() const override { return true; }
};

}  // namespace fern
