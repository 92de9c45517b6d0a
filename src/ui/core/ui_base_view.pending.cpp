#include "ui/core/ui_base_view.h"

namespace fern {

void UIBaseView::Close() {}

}  // namespace fern
