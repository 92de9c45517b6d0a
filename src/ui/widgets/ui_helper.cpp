/*
 * Sets the text, picture, size and state of world widgets, hiding a node that is given nothing to
 * show.
 */
#include "ui/widgets/ui_helper.h"

#include "assets/resource_manager.h"
#include "platform/draw/picture.h"
#include "platform/draw/sprite_renderer.h"
#include "platform/text/world_text.h"
#include "ui/widgets/object_toggle.h"
#include "ui/widgets/ui_common_tools.h"

namespace fern {

void UIHelper::SetActive(const Ref<platform::Node>& go, bool active) { UICommonTools::SetActive(go, active); }

void UIHelper::SetText(const Ref<platform::WorldText>& tmp, std::string_view text) {
  if (!tmp) return;
  SetActive(&tmp->GetNode(), !text.empty());
  tmp->SetText(text);
}

void UIHelper::SetSpriteRender(const Ref<platform::SpriteRenderer>& sr, std::string_view atlas,
                               std::string_view filename) {
  if (!sr) return;
  SetActive(&sr->GetNode(), !filename.empty());
  // An empty name loads nothing: the renderer keeps its last picture, unseen, until a later call
  // names one.
  if (!filename.empty()) sr->SetPicture(ResourceManager::GetInstance().LoadSpriteImage(atlas, filename));
}

void UIHelper::SetSpriteRenderSize(const Ref<platform::SpriteRenderer>& sr, float size) {
  if (!sr || !sr->GetPicture()) return;
  const float width = sr->GetPicture()->Size().x;
  // One factor serves all axes, so the proportions hold: a picture 200 wide with size 50 gets the
  // scale 0.25. A width of 0 leaves the scale alone, as it cannot be divided by.
  if (width > 0) sr->GetNode().SetLocalScale(Vec3(size / width));
}

void UIHelper::SetToggle(const Ref<ObjectToggle>& toggle, bool enabled) {
  if (toggle) toggle->SetOn(enabled);
}

}  // namespace fern
