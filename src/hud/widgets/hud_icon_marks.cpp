/*
 * Shows picture marks: two that load one picture and run a callback when tapped, and one that
 * picks a child of a group and pops it out. In all three, Refresh takes the model, settles the
 * picture and then starts the motion. The tappable two share PutPicture and differ in how they
 * find the picture, by a table row or by a plain asset name.
 */
#include "hud/widgets/hud_icon_marks.h"

#include <exception>
#include "assets/resource_manager.h"
#include "config/table_datas.h"
#include "core/logger.h"
#include "platform/draw/picture.h"
#include "platform/draw/sprite_renderer.h"
#include "platform/scene/node.h"
#include "sprites/graphics/sprite_bounds_helper.h"
#include "ui/motion/float_up_and_down.h"
#include "ui/motion/pop_out_and_close.h"

namespace fern {
namespace {

constexpr Vec2 kIconBox{100, 100};

// A load that failed arrives as null and returns before the renderer is touched, so the earlier
// picture stays.
void PutPicture(const Ref<platform::SpriteRenderer>& renderer, const Ptr<platform::Picture>& picture) {
  if (!renderer || !picture) return;
  renderer->SetPicture(picture);
  // The fit depends on the picture, so it is worked out again with each new one.
  SpriteBoundsHelper::SetSpriteRender(Ref<platform::Node>(&renderer->GetNode()), picture, Vec3(0), kIconBox);
}

void StartFloat(const Ref<FloatUpAndDown>& motion) {
  if (motion) motion->StartFloat();
}

}  // namespace

void HUDIconMark_Reno::Init(const Ref<Node>& go) {
  HUDBase::Init(go);
  m_goIconParent = TryChild("Content/iconParent");
  m_spriteBG = TryGet<platform::SpriteRenderer>("sprite_Bg");
  m_spriteIcon = TryGet<platform::SpriteRenderer>("Content/iconParent/sprite_Icon");
  m_goSandglass = TryChild("Content/sprite_Sandglass");
  m_goRedPoint = TryChild("Content/sprite_RedPoint");
  m_goGreenMark = TryChild("Content/sprite_GreenMark");
  m_floatUpAndDown = go ? go->GetComponent<FloatUpAndDown>() : nullptr;
}

void HUDIconMark_Reno::Refresh(const Ptr<HUDModelBase>& newModel) {
  HUDViewBase_Renovation::Refresh(newModel);
  if (!model) return;
  // The mark type is in int_2 and the table row in int_1, so the arguments run against the order
  // of their numbers.
  RefreshIcon(model->int_2, model->int_1);
  StartFloat(m_floatUpAndDown);
}

void HUDIconMark_Reno::RefreshIcon(int iconMarkType, int uiShowID) {
  // This stands before the red point, so a model without a row leaves the point as it was too. An
  // empty picture name further down returns only after the point has been set.
  if (uiShowID < 1) return;
  if (m_goRedPoint) m_goRedPoint->SetActive(iconMarkType == static_cast<int>(eIconMarkType::ShowRedPoint));
  const std::string picture = OrEmpty(TableDatas::GetDataArticleUIShow(uiShowID, "Image"));
  if (picture.empty()) return;
  const std::string atlas = OrEmpty(TableDatas::GetDataArticleUIShow(uiShowID, "AtlasName"));
  PutPicture(m_spriteIcon, ResourceManager::GetInstance().LoadSpriteImage(atlas, picture));
}

void HUDIconMark_Reno::OnClick(const Ref<Node>& go) {
  HUDViewBase_Renovation::OnClick(go);
  if (!model) return;
  // The action may refill this model; the one that was tapped runs.
  const Action<> action = model->callback_1;
  action();
}

void HUDIconWithResName::Init(const Ref<Node>& go) {
  HUDViewBase::Init(go);
  m_spriteIcon = TryGet<platform::SpriteRenderer>("Content/iconParent/sprite_Icon");
  m_floatUpAndDown = go ? go->GetComponent<FloatUpAndDown>() : nullptr;
}

void HUDIconWithResName::Refresh(const Ptr<HUDModelBase>& newModel) {
  HUDViewBase::Refresh(newModel);
  const Ptr<HUDModel> mark = HudModel();
  if (!mark) return;
  RefreshIcon(mark->iconName);
  StartFloat(m_floatUpAndDown);
}

void HUDIconWithResName::RefreshIcon(const std::string& name) {
  PutPicture(m_spriteIcon, ResourceManager::GetInstance().LoadAssets<platform::Picture>(name));
}

void HUDIconWithResName::OnClick(const Ref<Node>& go) {
  HUDViewBase::OnClick(go);
  if (!model || !model->callback_1) return;
  const Action<> action = model->callback_1;
  // A failing action ends here as a warning and doesn't reach whatever delivered the tap. Only
  // exceptions derived from std::exception are held back.
  try {
    action();
  } catch (const std::exception& error) {
    Logger::LogWarning("HUDIconMark_Heroic OnClick exception:", error.what());
  }
}

void HUDPurePicture::Init(const Ref<Node>& go) {
  HUDViewBase::Init(go);
  // Without this, a second Init would list the children twice. With ten children and index 2,
  // entry 2 would go on and entry 12, the same node, would switch it off again.
  m_goIcons.clear();
  if (const Ref<Node> group = TryChild("IconGroups")) {
    for (const auto& child : group->Children()) m_goIcons.emplace_back(child);
  }
  m_popOutAndClose = go ? go->GetComponent<PopOutAndClose>() : nullptr;
  if (m_popOutAndClose) m_popOutAndClose->SetEnabled(true);
}

void HUDPurePicture::Refresh(const Ptr<HUDModelBase>& newModel) {
  HUDViewBase::Refresh(newModel);
  const Ptr<HUDModel> picture = HudModel();
  if (!picture) return;
  // The number is a place counted from 0: 3 shows the fourth child, and one past the end hides
  // them all.
  ShowIconByIndex(picture->progressArgs.currentNum);
  if (m_popOutAndClose) m_popOutAndClose->StartTween();
}

void HUDPurePicture::ShowIconByIndex(int index) {
  if (index == 1) return;
  for (int i = 0; i < static_cast<int>(m_goIcons.size()); ++i) {
    const Ref<Node>& icon = m_goIcons[i];
    // A null entry is skipped but keeps its place, so the pictures after it keep their index.
    if (!icon) continue;
    const bool shown = i == index;
    if (icon->ActiveSelf() != shown) icon->SetActive(shown);
  }
}

}  // namespace fern
