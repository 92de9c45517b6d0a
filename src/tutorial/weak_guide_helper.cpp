/*
 * Maps four goods to tutorial events and back through one dictionary, and gives two scene
 * components that log the current guide layer while Space is among the pressed keys and send a
 * tutorial event on start.
 */
#include "tutorial/weak_guide_helper.h"

#include <algorithm>

#include "base/format.h"
#include "config/levels/guide_layer_config.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "map/map_transfer.h"
#include "platform/input/input.h"
#include "tutorial/messages.h"

namespace fern {

void WeakGuideHelper::Init() {
  GuideID2GoodsID_Dic.Clear();
  GuideID2GoodsID_Dic.Add(13204, 1001);
  GuideID2GoodsID_Dic.Add(13301, 1011);
  GuideID2GoodsID_Dic.Add(15014, 1016);
  GuideID2GoodsID_Dic.Add(15051, 1017);
}

int WeakGuideHelper::GetGuideID(int goodsID) const { return GuideID2GoodsID_Dic.GetOr(goodsID, -1); }

int WeakGuideHelper::GetGoodsID(int tutorialID) const {
  // The dictionary is keyed by goods, so finding an event means scanning the values: 1016 gives
  // 15014, and an event that no goods has falls through to -1.
  for (const int goods : GuideID2GoodsID_Dic.Keys()) {
    if (GuideID2GoodsID_Dic.At(goods) == tutorialID) return goods;
  }
  return -1;
}

void TutorialDraw::Update() {
  const std::vector<platform::Key>& keys = platform::Input::PressedKeys();
  if (std::ranges::find(keys, platform::Key::Space) == keys.end()) return;
  const Ptr<MapTransfer>& map = GameServer::GetInstance().mapProxy;
  // Without a map there is no layer either, so the one check below covers both.
  const GuideLayer* layer = map ? map->GetGuideLayer(map->GuideLayerId()) : nullptr;
  if (!layer) return;
  for (const Cell cell : layer->coordinates) {
    Logger::LogError(Format("{0},,,,,,state:{1}", cell, static_cast<int>(layer->GetStatus(cell))));
  }
}

void NewBehaviourScript::Start() { Notify(MSG_TUTORIAL_EVENT, 1030, true); }

}  // namespace fern
