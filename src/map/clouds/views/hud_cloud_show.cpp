/*
 * Draws one cloud show from its HUD model and keeps it current. The first refresh places the
 * show's own effect, and later refreshes update the picture, the second effect, the two counters
 * and the drift. SetSprite and SetEffect remember the name they last loaded and do nothing while
 * it is unchanged. Between refreshes OnUpdate polls the player's numbers and rewrites a counter
 * only when its number has moved. Init has to run first, because it records the rest position that
 * the drift starts from and returns to.
 */
#include "map/clouds/views/hud_cloud_show.h"

#include "ai/energy/worker_physical_control.h"
#include "assets/resource_manager.h"
#include "base/format.h"
#include "core/game_server.h"
#include "map/clouds/cloud_show_system.h"
#include "persistence/player.h"
#include "persistence/player/coin_proxy.h"
#include "platform/draw/picture.h"
#include "platform/draw/sprite_renderer.h"
#include "platform/input/collider.h"
#include "platform/motion/tweens.h"
#include "platform/scene/node.h"
#include "sprites/graphics/sprite_bounds_helper.h"

namespace fern {
namespace {

// Null while the server holds no player; the three readers below then give 0.
const Player* ThePlayer() { return GameServer::GetInstance().player.Get(); }
int Stamina() { return ThePlayer() ? ThePlayer()->workerPhysicalControl->_WorkerPhysical() : 0; }
int StaminaLimit() { return ThePlayer() ? ThePlayer()->workerPhysicalControl->_WorkerPhysicalUpperLimit() : 0; }
int Population() { return ThePlayer() ? ThePlayer()->coin->DragonPower() : 0; }

// Replaces the first child of a part by a copy of the effect, placed and scaled.
void PutEffect(const Ref<platform::Node>& holder, std::string_view name, Vec3 localPosition, float zoom) {
  // The old child goes before the name is looked at, so an empty name clears the holder.
  if (holder->ChildCount() > 0) holder->Children().front()->Destroy();
  if (name.empty()) return;
  const Ref<platform::Node> effect = ResourceManager::GetInstance().Instantiate(name, holder);
  if (!effect) return;
  effect->SetLocalPosition(localPosition);
  effect->SetLocalScale(Vec3(zoom));
}

}  // namespace

void HUDCloudShow::Init(const Ref<Node>& go) {
  HUDViewBase::Init(go);
  restPosition = Child("Content")->LocalPosition();
}

void HUDCloudShow::OnFirstRefresh(const Ptr<HUDModelBase>& newModel) {
  HUDViewBase::OnFirstRefresh(newModel);
  SetShowEffect();
}

void HUDCloudShow::SetShowEffect() {
  const Ptr<HUDModel> show = HudModel();
  // The offset is taken relative to the model's pos: vector2_2 (5, 3) with pos (4, 1, 0) puts the
  // effect at (1, 2, 0) inside its holder.
  PutEffect(Child("Content/showEffect"), show->string_3, Vec3(show->vector2_2, 0) - show->pos, show->float_1);
}

void HUDCloudShow::Refresh(const Ptr<HUDModelBase>& newModel) {
  HUDViewBase::Refresh(newModel);
  const Ptr<HUDModel> show = HudModel();
  if (!show) return;
  SetSprite();
  SetEffect();
  SetHeroicPhysicalBar();
  SetHomePopulationBar();
  const Ref<Node> content = Child("Content");
  // Refresh can run many times while the show drifts; testing drift keeps a second endless tween
  // from being stacked on the first.
  if (show->bool_1 && !drift) {
    drift = platform::TweenLocalMoveY(*content, restPosition.y + 0.12f, 1.6f)
                .SetEase(platform::Ease::InOutSine)
                .SetLoops(platform::kEndlessLoops, platform::LoopType::Yoyo);
  } else if (!show->bool_1) {
    // The tween is stopped before the position is restored, or it would go on moving the content
    // away from its rest.
    drift.Kill();
    drift = nullptr;
    content->SetLocalPosition(restPosition);
  }
}

void HUDCloudShow::SetSprite() {
  const Ptr<HUDModel> show = HudModel();
  if (show->string_1 == m_lastResourceName) return;
  const Ref<Node> sprite = Child("Content/sprite");
  // The old collider has the old picture's size, so it goes now and GiveCollider adds one that
  // fits.
  if (const Ref<platform::BoxCollider> old = sprite->GetComponent<platform::BoxCollider>()) old->Destroy();
  const Ptr<platform::Picture> picture = ResourceManager::GetInstance().LoadAssets<platform::Picture>(show->string_1);
  // Leaving before the name is recorded means a picture that failed to load is tried again at the
  // next refresh.
  if (!picture) return;
  sprite->GetOrAddComponent<platform::SpriteRenderer>()->SetPicture(picture);
  SpriteBoundsHelper::SetSpriteRender(sprite, picture, Vec3(0), show->vector2_1);
  StartRoutine(this, GiveCollider());
  m_lastResourceName = show->string_1;
}

// A frame later, when the picture has its size, it can be tapped.
Routine HUDCloudShow::GiveCollider() {
  co_await NextFrame();
  // The node may have gone during the frame's wait, so it is looked up again and may be missing.
  const Ref<Node> sprite = TryChild("Content/sprite");
  if (!sprite) co_return;
  const auto renderer = sprite->GetComponent<platform::SpriteRenderer>();
  const auto collider = sprite->GetOrAddComponent<platform::BoxCollider>();
  if (renderer) collider->SetSize(renderer->Size());
  collider->SetEnabled(true);
}

void HUDCloudShow::SetEffect() {
  const Ptr<HUDModel> show = HudModel();
  if (show->string_2 == m_lastEffectName) return;
  PutEffect(Child("Content/effect"), show->string_2, Vec3(show->vector2_2, 0) - show->pos, show->float_1);
  if (!show->string_2.empty() && ResourceManager::GetInstance().LoadAssets<platform::Node>(show->string_2)) {
    m_lastEffectName = show->string_2;
  }
}

void HUDCloudShow::SetHeroicPhysicalBar() {
  const Ptr<HUDModel> show = HudModel();
  Show("Content/heroicPhysical", show->bool_2);
  if (!show->bool_2) return;
  Child("Content/heroicPhysical")->SetLocalPosition(Vec3(show->vector2_3, 0));
  // Keeps the number on display, which OnUpdate compares with the current one to decide whether to
  // redraw.
  _phy_c_last = Stamina();
  // A stamina of 12 with a limit of 30 reads 12/30, with only the 12 in colour.
  SetText("Content/heroicPhysical/text", Format("<color=#00DC70>{0}</color>/{1}", _phy_c_last, StaminaLimit()));
}

void HUDCloudShow::SetHomePopulationBar() {
  const Ptr<HUDModel> show = HudModel();
  Show("Content/homePopulation", show->bool_3);
  if (!show->bool_3) return;
  Child("Content/homePopulation")->SetLocalPosition(Vec3(show->vector2_4, 0));
  _popu_c_last = Population();
  // The first number is the player's, the second comes from the model.
  SetText("Content/homePopulation/text", Format("<color=#F55B5B>{0}</color>/{1}", _popu_c_last, show->int_2));
}

void HUDCloudShow::OnUpdate() {
  const Ptr<HUDModel> show = HudModel();
  if (!show) return;
  if (show->bool_2 && Stamina() != _phy_c_last) SetHeroicPhysicalBar();
  if (show->bool_3 && Population() != _popu_c_last) SetHomePopulationBar();
}

void HUDCloudShow::OnClick(const Ref<Node>& go) {
  HUDViewBase::OnClick(go);
  if (const Ptr<HUDModel> show = HudModel()) CloudShowSystem::GetInstance().OnClickCloudShow(show->int_1);
}

}  // namespace fern
