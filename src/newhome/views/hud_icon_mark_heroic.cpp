/*
 * Draws the floating article mark, the red worker's time widget and the bar cut into cells. The
 * two HUD widgets turn their model into visible parts in Refresh, while the cell bar is a scene
 * component driven through SetProgress. All three remember what they last drew, be it an article,
 * a part, a time or a pair of numbers, and skip the work when it has not changed. Code that alters
 * those nodes from elsewhere must take these remembered values into account.
 */
#include "newhome/views/hud_icon_mark_heroic.h"

#include <exception>

#include "core/logger.h"
#include "core/time/time_helper.h"
#include "hud/core/hud_model.h"
#include "hud/parts/hud_slider.h"
#include "level/messages.h"
#include "platform/draw/sprite_renderer.h"
#include "platform/scene/fields.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "sprites/graphics/sprite_asset_loader_in_world.h"
#include "ui/motion/float_up_and_down.h"

namespace fern {

namespace {

const Color kRed{1, 0.45f, 0.4f, 1};
const Color kWhite{1, 1, 1, 1};

void Tint(const Ref<platform::Node>& node, Color color) {
  if (!node) return;
  if (const Ref<platform::SpriteRenderer> renderer = node->GetComponent<platform::SpriteRenderer>()) {
    renderer->color = color;
  }
}

// The bar may sit at any depth under the part; a missing part, node or slider gives null.
Ref<HUDSlider> FirstBar(const Ref<platform::Node>& part) {
  if (!part) return nullptr;
  const Ref<platform::Node> bar = part->FindDescendant("sprite_Slider");
  return bar ? bar->GetComponent<HUDSlider>() : nullptr;
}

}  // namespace

// HUDIconMark_Heroic: the mark.

void HUDIconMark_Heroic::Refresh(const Ptr<HUDModelBase>& newModel) {
  HUDViewBase::Refresh(newModel);
  const Ptr<HUDModel> model = HudModel();
  if (!model) return;
  SwitchContent(model->int_1);
  RefreshIcon(model->int_1, model->int_2);
  SwitchBackground(model->int_3);
  if (const Ref<FloatUpAndDown> bob = HudObject()->GetComponent<FloatUpAndDown>()) {
    // Started only when still, so that frequent refreshes do not restart the motion.
    if (!bob->IsFloating()) bob->StartFloat();
  }
}

void HUDIconMark_Heroic::SwitchContent(int iconMarkType) {
  // All four start as off and each type turns on its own: OrderForm_CanOrder shows the icon and
  // the red point and hides the sandglass and the tick. An unknown type returns before any node is
  // touched, so the last look stays.
  bool parent = false, sandglass = false, redPoint = false, tick = false;
  switch (static_cast<eIconMarkType>(iconMarkType)) {
    case eIconMarkType::CommonMark: parent = true; break;
    case eIconMarkType::OrderForm_CanOrder: parent = redPoint = true; break;
    case eIconMarkType::OrderForm_Making: sandglass = true; break;
    case eIconMarkType::OrderForm_Finished: parent = tick = true; break;
    default: return;
  }
  Show("Content/iconParent", parent);
  Show("Content/sprite_Sandglass", sandglass);
  Show("Content/sprite_RedPoint", redPoint);
  Show("Content/sprite_GreenMark", tick);
}

void HUDIconMark_Heroic::RefreshIcon(int iconMarkType, int articleId) {
  const auto type = static_cast<eIconMarkType>(iconMarkType);
  // OrderForm_Making shows the sandglass without the icon, so there is nothing to load.
  if (type != eIconMarkType::CommonMark && type != eIconMarkType::OrderForm_CanOrder &&
      type != eIconMarkType::OrderForm_Finished) {
    return;
  }
  if (articleId <= 0 || articleId == m_lastArticleId) return;
  const Ref<Node> icon = TryChild("Content/iconParent/sprite_Icon");
  if (!icon) return;
  SpriteAssetLoader_InWorld::LoadSpriteAsset(articleId, icon->GetComponent<platform::SpriteRenderer>(), Vec3(0),
                                             {90, 90}, "HUDLayer", 7);
  // Remembered only once the icon node was found, so a mark without it tries again on the next
  // refresh.
  m_lastArticleId = articleId;
}

void HUDIconMark_Heroic::SwitchBackground(int iconMarkBackgroundType) {
  const auto type = static_cast<eIconMarkBackgroundType>(iconMarkBackgroundType);
  // An unknown background keeps the current tint.
  if (type != eIconMarkBackgroundType::Red_BG && type != eIconMarkBackgroundType::Normal_BG) return;
  const Color color = type == eIconMarkBackgroundType::Red_BG ? kRed : kWhite;
  Tint(TryChild("Content/sprite_Bg"), color);
  Tint(TryChild("Content/sprite_Arrow"), color);
}

void HUDIconMark_Heroic::OnClick(const Ref<Node>& go) {
  HUDViewBase::OnClick(go);
  const Ptr<HUDModel> model = HudModel();
  if (!model || !model->callback_1) return;
  // A standard exception from the callback is logged here and does not spread into the tap
  // handling.
  try {
    model->callback_1();
  } catch (const std::exception& error) {
    Logger::LogWarning("HUDIconMark_Heroic OnClick exception:", error.what());
  }
}

// The red worker's widget.

void HUDRedWorker_Heroic::Init(const Ref<Node>& go) {
  HUDViewBase::Init(go);
  subscriptions.Add(MSG_GESTURE_ON_CLICK, {this, &HUDRedWorker_Heroic::OnGestureDown});
}

void HUDRedWorker_Heroic::Refresh(const Ptr<HUDModelBase>& newModel) {
  HUDViewBase::Refresh(newModel);
  const Ptr<HUDModel> model = HudModel();
  if (!model) return;
  // The flag only turns the timed part on. A later model with bool_1 false does not turn it off;
  // OnGestureDown does.
  if (model->bool_1) m_clickToShow = true;
  // A worker that has not worked yet shows nothing until it is tapped.
  const int index = m_clickToShow ? 1 : model->progressArgs.progress == 1.0f ? -1 : 0;
  // This is the part that the refresh chose, while m_index is the part on screen. After a tap
  // elsewhere they are 1 and 0 until the next refresh.
  m_currentShowPartIndex = index;
  SwitchPart(index);
  if (const Ref<Node> part = TryChild("part_1")) {
    const Ref<Node> text = part->FindDescendant("text_Timer");
    // After a language change m_timerShown is empty, which differs from every number, so the text
    // is written even when the seconds are the same.
    if (text && (text != m_timerText.Get() || m_timerShown != model->progressArgs.currentNum)) {
      UIElement(text).SetText(
          "", TimeHelper::FormatTime(TimeHelper::TimeFomatTypeEnum::HAVE_HOUR, model->progressArgs.currentNum));
      m_timerText = text;
      m_timerShown = model->progressArgs.currentNum;
    }
  }
  // Both bars are filled, the hidden one too, because OnGestureDown can switch to part 0 without a
  // refresh.
  for (const char* part : {"part_0", "part_1"}) {
    if (const Ref<HUDSlider> bar = FirstBar(TryChild(part))) bar->Value = model->progressArgs.progress;
  }
}

void HUDRedWorker_Heroic::SwitchPart(int index) {
  // m_index begins at -2, which no choice equals, so a first call with -1 still hides both parts.
  if (index == m_index) return;
  Show("part_0", index == 0);
  Show("part_1", index == 1);
  m_index = index;
}

void HUDRedWorker_Heroic::OnGestureDown(platform::Node*) {
  if (!IsShowing() || m_currentShowPartIndex != 1) return;
  SwitchPart(0);
  m_clickToShow = false;
}

// HUDSlider_Cell: the cell slider.

void HUDSlider_Cell::Describe(platform::Fields& fields) {
  Component::Describe(fields);
  fields("FillWidth", FillWidth);
  fields("SliderFill_CurrentProgress", SliderFill_CurrentProgress);
  fields("SliderFill_NextProgress", SliderFill_NextProgress);
  fields("LineContent", LineContent);
  fields("LineTemplate", LineTemplate);
}

void HUDSlider_Cell::SetProgress(int sum, int current) {
  if (sum != m_sum_lastSet || current != m_current_LastSet) {
    // With sum 4, current 3 and FillWidth 2, the current fill is 1.5 wide and the next one, a cell
    // shorter, 1.0. A sum of 0 gives both a width of 0 and avoids the division.
    const float fraction = sum != 0 ? static_cast<float>(current) / static_cast<float>(sum) : 0;
    const float less = sum != 0 ? static_cast<float>(current - 1) / static_cast<float>(sum) : 0;
    if (SliderFill_CurrentProgress) {
      const float height = SliderFill_CurrentProgress->Size().y;
      SliderFill_CurrentProgress->SetSize({fraction * FillWidth, height});
      if (SliderFill_NextProgress) SliderFill_NextProgress->SetSize({less * FillWidth, height});
    }
    // The lines depend on the number of cells alone, so a change of current leaves them be.
    if (sum != m_sum_lastSet) RefreshCell(sum);
  }
  m_sum_lastSet = sum;
  m_current_LastSet = current;
}

void HUDSlider_Cell::RefreshCell(int cellSum) {
  if (cellSum < 1 || !LineContent) return;
  // Must come before the loop, which takes the lines by child index. One cell needs no line, so
  // all of them are hidden.
  RefreshLines(cellSum - 1);
  const std::vector<float> positions = Calculate(cellSum);
  for (size_t i = 0; i < positions.size(); ++i) {
    LineContent->Child(static_cast<int>(i))->SetLocalPosition({positions[i], 0, 0});
  }
}

// Every child of LineContent is taken for a line, so nothing else may live under it. Lines are
// reused and never destroyed: going from 5 cells to 3 keeps 2 of the 4 lines and hides the other
// 2.
void HUDSlider_Cell::RefreshLines(int lineCount) {
  for (int i = 0; i < lineCount; ++i) {
    Ref<platform::Node> line =
        i < LineContent->ChildCount() ? LineContent->Child(i) : platform::Scene::Instantiate(LineTemplate, LineContent);
    if (line) line->SetActive(true);
  }
  for (int i = lineCount; i < LineContent->ChildCount(); ++i) LineContent->Child(i)->SetActive(false);
}

std::vector<float> HUDSlider_Cell::Calculate(int cellSum) {
  posList.clear();
  if (cellSum <= 1) return posList;
  // Only inner borders get a line: a FillWidth of 2 with 4 cells gives 0.5, 1.0 and 1.5.
  for (int i = 1; i < cellSum; ++i) posList.push_back(FillWidth / static_cast<float>(cellSum) * static_cast<float>(i));
  return posList;
}

}  // namespace fern
