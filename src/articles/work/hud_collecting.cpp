/*
 * Drives a progress bar from the progress in the HUD model and sets it back to zero when the
 * widget hides.
 */
#include "articles/work/hud_collecting.h"

#include "hud/core/hud_model.h"
#include "hud/parts/hud_slider.h"
#include "platform/scene/node.h"

namespace fern {

void HUDCollecting::Init(const Ref<Node>& go) {
  HUDViewBase::Init(go);
  // The bar is optional: without this child m_slider stays empty, and both Refresh and OnHide test
  // it before use.
  if (const Ref<Node> bar = TryChild("sprite_Slider")) m_slider = bar->GetComponent<HUDSlider>();
  RefreshLocalization();
}

void HUDCollecting::Refresh(const Ptr<HUDModelBase>& newModel) {
  HUDViewBase::Refresh(newModel);
  const Ptr<HUDModel> model = HudModel();
  if (model && m_slider) m_slider->Value = model->progressArgs.progress;
}

void HUDCollecting::OnHide() {
  HUDViewBase::OnHide();
  if (m_slider) m_slider->Value = 0;
}

void HUDCollecting::RefreshLocalization() { SetLocalized("text_Desc", "HUD采集内容"); }

}  // namespace fern
