#include "illustration/views/ui_illustration_icon.h"

namespace fern {

// The book is closed: its button never shows, so nothing flies to it.
Ref<platform::Node> UIIllustrationIcon::GetInstance(int) { return nullptr; }

void UIIllustrationIcon::Clear() {}

}  // namespace fern
