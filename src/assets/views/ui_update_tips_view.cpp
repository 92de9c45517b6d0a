#include "assets/views/ui_update_tips_view.h"

namespace fern {

void UIUpdateTipsView::OnLoaded() {
  for (const Path button : {"btn_Confirm", "btn_Close"}) OnClick(button, {this, &UIUpdateTipsView::Close});
}

void UIUpdateTipsView::RefreshLocalization() {
  SetText("text_Desc",
          "If you hava trouble updating the game, please follow the following steps: <color=#04AA9C>(set up -> "
          "Applications -> Google play Store -> Clear Cache).</color>");
}

}  // namespace fern
