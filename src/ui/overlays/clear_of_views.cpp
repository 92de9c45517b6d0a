#include "ui/overlays/clear_of_views.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "platform/draw/picture.h"
#include "platform/draw/screen.h"
#include "platform/scene/node.h"
#include "platform/text/text_layout.h"
#include "platform/widgets/control.h"
#include "platform/widgets/graphic.h"
#include "platform/widgets/image.h"
#include "platform/widgets/mask.h"
#include "platform/widgets/rect_layout.h"
#include "platform/widgets/text.h"
#include "ui/core/ui_base_view.h"
#include "ui/core/ui_manager.h"
#include "ui/widgets/un_mask.h"

namespace fern {
namespace {

using platform::RectLayout;

// The share of the screen, across and up, that a backdrop covers at least.
constexpr float kBackdrop = 0.4f;
// The share of the screen, across or up, that a window's frame leaves out at least: a picture that fills more of it
// both ways is a dimmer or the screen's own ground, with no edge to keep off.
constexpr float kWholeScreen = 0.96f;
// How far in from a window's edge its frame is drawn, as a share of the screen's height.
constexpr float kFrame = 0.04f;

Rect ScreenRect(const RectLayout& layout, const Rect& local) {
  const Vec2 low = layout.LocalToScreen(local.Min());
  const Vec2 high = layout.LocalToScreen(local.Max());
  return Rect::FromCorners(glm::min(low, high), glm::max(low, high));
}

int Covered(const Rect& overlay, std::span<const Rect> parts) {
  return static_cast<int>(std::ranges::count_if(parts, [&](const Rect& part) { return part.Overlaps(overlay); }));
}

// Less than this, and a window's backdrop lets what lies beneath show as it is.
constexpr float kDimmer = 0.05f;

Rect Grown(const Rect& rect, float by) { return {rect.x - by, rect.y - by, rect.width + 2 * by, rect.height + 2 * by}; }

// A window's title stands on its ribbon, which reads as a part of the title: an overlay keeps off the whole ribbon, not
// only off its words.
bool IsRibbon(const platform::Graphic& graphic) {
  const auto* image = dynamic_cast<const platform::Image*>(&graphic);
  return image && image->Sprite() && image->Sprite()->Name().starts_with("ui_ribbon");
}

// What of a part shows through the masks above it, as the rows of a list scrolled out of its window: none, where a mask
// cuts it away. A cut-out, which shows what lies inside it and more, cuts nothing.
std::optional<Rect> Seen(const platform::Node& node, Rect rect) {
  for (Ref<platform::Node> above = node.Parent(); above; above = above->Parent()) {
    const Ref<platform::Mask> mask = above->GetComponent<platform::Mask>();
    if (!mask || !mask->IsActiveAndEnabled() || dynamic_cast<const UnMask*>(mask.Get())) continue;
    const RectLayout* layout = RectLayout::Of(*above);
    if (!layout) continue;
    const Rect cut = ScreenRect(*layout, layout->LocalRect());
    const Vec2 low = glm::max(rect.Min(), cut.Min());
    const Vec2 high = glm::min(rect.Max(), cut.Max());
    if (high.x <= low.x || high.y <= low.y) return std::nullopt;
    rect = Rect::FromCorners(low, high);
  }
  return rect;
}

// Whether the node, or one it hangs under, is a passing note.
bool InPassingNote(const platform::Node& node) {
  if (node.Tag() == ClearOfViews::kPassingNote) return true;
  for (Ref<platform::Node> at = node.Parent(); at; at = at->Parent()) {
    if (at->Tag() == ClearOfViews::kPassingNote) return true;
  }
  return false;
}

}  // namespace

bool ClearOfViews::MapDimmed() {
  UIManager& views = UIManager::GetInstance();
  for (const std::string& name : views.OpenViewNames()) {
    const Ptr<UIBaseView> view = views.GetPanelView(name);
    if (!view || !view->Root() || !view->Root()->ActiveInHierarchy()) continue;
    for (const Ptr<platform::Node>& child : view->Root()->Children()) {
      if (child->Name() != "BG" || !child->ActiveInHierarchy()) continue;
      const Ref<platform::Graphic> backdrop = child->GetComponent<platform::Graphic>();
      if (backdrop && backdrop->GetColor().a >= kDimmer) return true;
    }
  }
  return false;
}

Rect ClearOfViews::OnScreen(const platform::Node& node) {
  const RectLayout* layout = RectLayout::Of(node);
  if (!layout) return {};
  if (const auto text = node.GetComponent<platform::Text>(); text && !text->GetText().empty()) {
    return ScreenRect(*layout, text->Layout().Bounds());
  }
  return ScreenRect(*layout, layout->LocalRect());
}

std::vector<Rect> ClearOfViews::Parts(const platform::Node& except, bool pictures) {
  return Parts(except, except, pictures);
}

std::vector<Rect> ClearOfViews::Parts(const platform::Node& except, const platform::Node& also, bool pictures) {
  return Parts(except, also, pictures, nullptr);
}

std::vector<Rect> ClearOfViews::Parts(const platform::Node& except, bool pictures, std::vector<Rect>& frames) {
  return Parts(except, except, pictures, &frames);
}

std::vector<Rect> ClearOfViews::Parts(const platform::Node& except, const platform::Node& also, bool pictures,
                                      std::vector<Rect>* frames) {
  std::vector<Rect> parts;
  const Vec2 screen = platform::Screen::Size();
  const auto add = [&](const platform::Widget& widget) {
    const platform::Node& node = widget.GetNode();
    if (!widget.IsActiveAndEnabled() || node.IsChildOf(except) || node.IsChildOf(also)) return;
    const std::optional<Rect> seen = Seen(node, OnScreen(node));
    if (!seen || seen->width <= 0 || seen->height <= 0) return;
    const Rect rect = *seen;
    if (frames && InPassingNote(node)) {
      frames->push_back(rect);
      return;
    }
    if (rect.width > kBackdrop * screen.x && rect.height > kBackdrop * screen.y) {
      // A window this large is no part, but what lies over its edges lies over its frame: each edge on the screen is.
      const auto* graphic = dynamic_cast<const platform::Graphic*>(&widget);
      if (!graphic || graphic->GetColor().a < 0.05f || dynamic_cast<const platform::Text*>(graphic)) return;
      if (rect.width >= kWholeScreen * screen.x && rect.height >= kWholeScreen * screen.y) return;
      const float frame = kFrame * screen.y;
      const Rect edges[]{{rect.x, rect.y, rect.width, frame},
                         {rect.x, rect.Max().y - frame, rect.width, frame},
                         {rect.x, rect.y, frame, rect.height},
                         {rect.Max().x - frame, rect.y, frame, rect.height}};
      const Rect seen{0, 0, screen.x, screen.y};
      for (const Rect& edge : edges) {
        if (edge.Overlaps(seen)) (frames ? *frames : parts).push_back(edge);
      }
      return;
    }
    parts.push_back(rect);
  };
  const Ref<platform::Node>& root = UIManager::GetInstance().UIRoot();
  if (!root) return parts;
  for (const Ref<platform::Control>& control : root->GetComponentsInChildren<platform::Control>()) add(*control);
  for (const Ref<platform::Graphic>& graphic : root->GetComponentsInChildren<platform::Graphic>()) {
    if (graphic->GetColor().a < 0.05f && !graphic->CatchesHits()) continue;
    const auto* text = dynamic_cast<const platform::Text*>(graphic.Get());
    if ((text && !text->GetText().empty()) || graphic->CatchesHits() || pictures || IsRibbon(*graphic)) add(*graphic);
  }
  return parts;
}

bool ClearOfViews::Covers(const Rect& overlay, std::span<const Rect> parts) {
  return Covered(Grown(overlay, kMargin / 2), parts) > 0;
}

float ClearOfViews::Shift(const Rect& overlay, std::span<const Rect> parts, float low, float high) {
  // The overlay clears a part by standing just above it or just below it: the moves worth trying are none, and those.
  std::vector<float> moves{0};
  for (const Rect& part : parts) {
    moves.push_back(part.Max().y + kMargin - overlay.y);
    moves.push_back(part.y - kMargin - overlay.Max().y);
  }
  std::ranges::sort(
      moves, [](float a, float b) { return std::abs(a) < std::abs(b) || (std::abs(a) == std::abs(b) && a > b); });
  float best = 0;
  int fewest = std::numeric_limits<int>::max();
  for (const float move : moves) {
    Rect moved = overlay;
    moved.y += move;
    if (moved.y < low || moved.Max().y > high) continue;
    const int covered = Covered(Grown(moved, kMargin / 2), parts);
    if (covered == 0) return move;
    if (covered < fewest) {
      fewest = covered;
      best = move;
    }
  }
  return best;
}

}  // namespace fern
