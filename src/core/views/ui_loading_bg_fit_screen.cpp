/*
 * Resizes the background and logo whenever the root's size differs from the one last fitted,
 * checked on each Update.
 */
#include "core/views/ui_loading_bg_fit_screen.h"

#include <algorithm>

#include "core/logger.h"
#include "platform/scene/fields.h"
#include "platform/scene/scene.h"
#include "platform/widgets/rect_layout.h"

namespace fern {

void UILoadingBGFitScreen::Describe(platform::Fields& fields) {
  Component::Describe(fields);
  fields("uiRoot", uiRoot);
  fields("background", background);
  fields("logo", logo);
}

void UILoadingBGFitScreen::Start() {
  if (uiRoot) return;
  if (const Ref<platform::Node> root = platform::Scene::Find("UIRoot"))
    uiRoot = root->GetComponent<platform::RectLayout>();
}

void UILoadingBGFitScreen::Update() {
  if (uiRoot && background && uiRoot->Size() != rootSize) Handle();
}

float UILoadingBGFitScreen::GetScaleRatio() const {
  const Vec2 size = background->Size();
  if (size.x <= 0 || size.y <= 0) return 1;
  // The larger ratio covers both sides: a 1000 by 500 picture in a 1920 by 1080 root scales by
  // 2.16 to 2160 by 1080.
  return std::max(rootSize.x / size.x, rootSize.y / size.y);
}

void UILoadingBGFitScreen::Handle() {
  rootSize = uiRoot->Size();
  const float ratio = GetScaleRatio();
  // A root of zero size would shrink both to nothing, and no later ratio could bring them back.
  if (ratio <= 0) return;
  for (const Ref<platform::RectLayout>& rect : {background, logo}) {
    if (!rect) continue;
    rect->SetSize(rect->Size() * ratio);
    Logger::Log("UILoadingBGFitScreen", ratio, rect->Size());
  }
}

}  // namespace fern
