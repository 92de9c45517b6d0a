/*
 * Clones a template star into an arc, then shows a level by filling the stars and scaling one of
 * them. Init finds the template and the parent that CreateItem needs. Refresh must make the stars
 * before it fills or scales them, since UpdateFill and SetScale work on _sliderList alone.
 */
#include "hud/widgets/hud_star.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "hud/parts/hud_hv_slider.h"
#include "platform/scene/node.h"
#include "ui/motion/tween_template.h"

namespace fern {

namespace {

constexpr float kScaleSeconds = 0.5f;

}  // namespace

void HUD_Star::Init(const Ref<Node>& go) {
  HUDViewBase::Init(go);
  _starTr = TryChild("Item");
  _parent = TryChild("StarParent");
}

void HUD_Star::Refresh(const Ptr<HUDModelBase>& newModel) {
  HUDViewBase::Refresh(newModel);
  if (!model) return;
  CreateItem(model->int_1);
  UpdateFill(model->float_1);
  SetScale(model->int_2, model->float_2);
}

void HUD_Star::CreateItem(int count) {
  if (!_sliderList.empty() || !_starTr || !_parent) return;
  for (int i = 0; i < count; ++i) {
    const Ref<Node> star = _starTr->Clone(_parent);
    star->SetLocalScale(Vec3(1));
    star->SetActive(true);
    star->SetLocalPosition(ItemPosition(i, count));
    // Stored even when the clone has no slider, so that list positions keep matching star indices;
    // SetFile and SetScale test for null.
    _sliderList.push_back(star->GetComponent<HUDHVSlider>());
  }
}

Vec3 HUD_Star::ItemPosition(int index, int total) const {
  // Centres the arc on zero degrees: three stars stand at -12.5, 0 and 12.5, the middle one at (0,
  // -0.85, 0).
  const float degrees = (static_cast<float>(index) - static_cast<float>(total - 1) * 0.5f) * angleStep;
  return glm::angleAxis(glm::radians(degrees), axis) * down * radius + offsetPos;
}

void HUD_Star::UpdateFill(float fill) {
  const int whole = static_cast<int>(fill);
  for (int i = 0; i < static_cast<int>(_sliderList.size()); ++i) {
    // The clamp turns a negative fill into empty stars.
    const float share = i < whole ? 1 : i == whole ? fill - static_cast<float>(whole) : 0;
    SetFile(i, std::clamp(share, 0.0f, 1.0f));
  }
}

void HUD_Star::SetFile(int index, float fill) const {
  if (const Ref<HUDHVSlider>& star = _sliderList.at(index)) star->SetValue(fill);
}

void HUD_Star::SetScale(int index, float scale) {
  // Also turns away the -1 that stands for no star.
  if (index < 0 || index >= static_cast<int>(_sliderList.size()) || !_sliderList[index]) return;
  if (tweenScale && tweenScale.IsPlaying()) tweenScale.Complete();
  tweenScale = TweenTemplate::ScaleTo(_sliderList[index]->GetNode(), Vec3(scale), kScaleSeconds);
  tweenScale.Complete();
}

}  // namespace fern
