/*
 * Decides which presses reach the map while the tutorial is in its operation scene. Two messages
 * keep the id of the lifted sprite up to date, and CheckResult compares a press with that id or,
 * when none is set, with the guide cell under it.
 */
#include "tutorial/guide_limit.h"

#include "config/levels/guide_layer_config.h"
#include "core/game_server.h"
#include "map/map_transfer.h"
#include "platform/scene/node.h"
#include "sprites/sprite_proxy.h"
#include "tutorial/messages.h"
#include "tutorial/tutorial.h"

namespace fern {

GuideLimit::GuideLimit() {
  subscriptions.Add(MSG_TUTORIAL_OPER_SCENE_HIGHLIGHT, {this, &GuideLimit::OnHighlight});
  subscriptions.Add(MSG_TUTORIAL_OPER_SCENE_FLAG, {this, &GuideLimit::OnOperSceneFlag});
}

bool GuideLimit::NeedCheckLimit() const { return Tutorial::GetInstance().InOperScene(); }

bool GuideLimit::CheckResult(platform::Node* touched, Vec2 screenPosition) const {
  // False also comes back when no limit applies, so a caller has to ask NeedCheckLimit to tell
  // that from a refused press.
  if (!NeedCheckLimit()) return false;
  const GameServer& server = GameServer::GetInstance();
  if (!highlighted) {
    return server.mapProxy &&
           server.mapProxy->GetLayerStatus(MapTransfer::ConvertScreenToCell(screenPosition)) == GuideCellStatus::Start;
  }
  const Ptr<BaseSprite> sprite =
      server.spriteProxy ? server.spriteProxy->GetSprite(Ref<platform::Node>(touched)) : nullptr;
  return sprite && sprite->SpriteID() == *highlighted;
}

void GuideLimit::Release() { subscriptions.Clear(); }

void GuideLimit::OnHighlight(int spriteId) { highlighted = spriteId; }

void GuideLimit::OnOperSceneFlag(bool on) {
  if (!on) highlighted.reset();
}

}  // namespace fern
