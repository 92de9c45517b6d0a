/*
 * Shows fixed advice about a failing update. Every text is set in RefreshLocalization through
 * StartUpText, so the panel can be read in English early on, and one more call switches it to the
 * player's language.
 */
#include "assets/views/ui_update_tips_view.h"

#include "assets/views/ui_update_view.h"

namespace fern {

void UIUpdateTipsView::OnLoaded() {
  for (const Path button : {"btn_Confirm", "btn_Close"}) OnClick(button, {this, &UIUpdateTipsView::Close});
}

void UIUpdateTipsView::RefreshLocalization() {
  SetText("text_Title", StartUpText("更新提示标题", "TIPS"));
  SetText("text_Desc",
          StartUpText("更新提示说明",
                      "If you hava trouble updating the game, please follow the following steps: "
                      "<color=#04AA9C>(set up -> Applications -> Google play Store -> Clear Cache).</color>"));
  SetText("btn_Confirm", StartUpText("按钮好的", "OK"));
}

}  // namespace fern
