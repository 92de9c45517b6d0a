#include "hud/widgets/hud_text_sign.h"

#include <glm/geometric.hpp>
#include <optional>

#include "config/localization.h"
#include "hud/hud_manager.h"
#include "platform/draw/affine.h"
#include "platform/draw/renderer.h"
#include "platform/scene/node.h"
#include "platform/text/world_text.h"

namespace fern {
namespace {

constexpr float kSignSeconds = 2;
// Signs that rise this near one another, in world units, rise from one place: the finds of one gift or one bubble.
constexpr float kOnePlace = 0.5f;
// Signs of the same words less than so many of their lines' heights apart read as one jumble.
constexpr float kLinesApart = 1.5f;

// Where a sign's words are drawn, in the world.
std::optional<Rect> DrawnWords(const HUDTextSign& sign) {
  const Ref<platform::Node> bg = sign.HudObject() ? sign.HudObject()->Find("Bg") : nullptr;
  if (!bg) return std::nullopt;
  std::optional<Rect> drawn;
  for (const Ref<platform::Renderer>& renderer : bg->GetComponentsInChildren<platform::Renderer>()) {
    if (!renderer->IsActiveAndEnabled()) continue;
    drawn = drawn ? platform::Union(*drawn, renderer->Bounds()) : renderer->Bounds();
  }
  return drawn;
}

// Whether a sign with these words already stands at this place, or so near that the two would be drawn over each
// other: the finds that come out of one gift at once, or of two gifts side by side, share one sign, rather than a
// column or a jumble of the same words standing over what came out.
bool TwinStands(const HUDTextSign& self, const std::string& words, const Vec3& at) {
  for (const Ptr<HUDBase>& other : HUDManager::GetInstance().AnchorPointHUDs()) {
    if (!other || other.Get() == &self || other->Kind() != HUDType::TextSign || !other->IsShowing()) continue;
    const auto* sign = dynamic_cast<const HUDTextSign*>(other.Get());
    const Ptr<HUDModel> model = sign ? sign->HudModel() : nullptr;
    if (!model || !sign->Shows(words)) continue;
    const Vec2 away = glm::abs(Vec2(model->pos) - Vec2(at));
    if (glm::length(away) < kOnePlace) return true;
    // The same words, drawn as wide and as tall, would stand on the other's, or so close under it that the two read as
    // one jumble: the signs of finds on cells side by side.
    if (const std::optional<Rect> drawn = DrawnWords(*sign);
        drawn && away.x < drawn->width && away.y < drawn->height * kLinesApart)
      return true;
  }
  return false;
}

}  // namespace

bool HUDTextSign::Shows(const std::string& words) const {
  const Ref<Node> bg = HudObject() ? HudObject()->Find("Bg") : nullptr;
  return text && bg && bg->ActiveSelf() && text->GetText() == words;
}

void HUDTextSign::Init(const Ref<Node>& go) {
  HUDViewBase::Init(go);
  text = TryGet<platform::WorldText>("Bg/Text");
}

void HUDTextSign::Refresh(const Ptr<HUDModelBase>& newModel) {
  HUDViewBase::Refresh(newModel);
  if (Kind() != HUDType::TextSign) return;
  const std::string words = Localization::GetInstance().Format(model->descKey);
  // A twin of a sign that stands here still is made and goes as any sign, but draws nothing.
  const Ptr<HUDModel> placed = HudModel();
  if (const Ref<Node> bg = HudObject() ? HudObject()->Find("Bg") : nullptr) {
    bg->SetActive(!placed || !TwinStands(*this, words, placed->pos));
  }
  if (text) text->SetText(words);
  StopRoutine(hiding);
  hiding = StartRoutine(this, HideFunc());
}

Routine HUDTextSign::HideFunc() {
  co_await Seconds(kSignSeconds);
  OnHide();
}

void HUDTextSign::OnHide() {
  HUDViewBase::OnHide();
  if (text) text->SetText("");
}

void HUDTextWithBg::Init(const Ref<Node>& go) {
  HUDViewBase::Init(go);
  m_textDesc = TryGet<platform::WorldText>("text_Desc");
}

void HUDTextWithBg::Refresh(const Ptr<HUDModelBase>& newModel) {
  HUDViewBase::Refresh(newModel);
  if (model) SetText(model->descKey);
}

void HUDTextWithBg::SetText(std::string_view descKey) {
  if (descKey.empty() || !m_textDesc) return;
  m_textDesc->SetText(Localization::GetInstance().Format(descKey));
}

}  // namespace fern
