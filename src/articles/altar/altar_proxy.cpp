/*
 * Keeps the latest progress report for each altar and answers queries about which job is running
 * on it. Reports arrive through the message bus, are filtered by function type and are stored
 * under the altar's sprite id.
 */
#include "articles/altar/altar_proxy.h"

#include "ai/functions/ai_function.h"
#include "ai/messages.h"
#include "articles/messages.h"
#include "core/game_constants.h"
#include "core/game_server.h"

namespace fern {

using namespace GameConstants;

void AltarItem::SetData(int64_t activeFunctionType, const ProgressArgs& progressArgs, FunctionResultType result,
                        const Action<std::string>& completeRightNow) {
  if (result != FunctionResultType::Doing) {
    _state = 0;
    return;
  }
  _state = activeFunctionType;
  // The reporting functions build their arguments as a local object, so the item keeps a clone of
  // its own.
  _progressArgs = progressArgs.Clone();
  _result = FunctionResultType::Doing;
  _completeRightNow = completeRightNow;
}

AltarProxy::AltarProxy() {
  subscriptions.Add(MSG_SPRITE_TASK_PROGRESS, {this, &AltarProxy::OnSpriteTaskProgress});
  subscriptions.Add(MSG_SPRITE_ALTAR_STATE, {this, &AltarProxy::AltarState});
}

// Asking for an unknown id inserts an empty item with state 0. The reference stays good until that
// item is removed, even when the map grows.
AltarItem& AltarProxy::GetItem(int spriteId) { return _altarDic[spriteId]; }

void AltarProxy::OnSpriteTaskProgress(int activeSpriteID, int64_t activeFunctionType, int, int64_t,
                                      const ProgressArgs& progressArgs, FunctionResultType result,
                                      const Action<std::string>& completeRightNow) {
  // Other jobs may report through this message too; they must not create items or overwrite an
  // altar's state.
  if (activeFunctionType != ARTICLE_FUNCTION_ALTAR && activeFunctionType != ARTICLE_FUNCTION_ALTAR_UPGRADE) return;
  GetItem(activeSpriteID).SetData(activeFunctionType, progressArgs, result, completeRightNow);
}

// Asked through the published service, which is this one while its map is open.
void AltarProxy::AltarState(int spriteId, Action<int64_t> stateEvent) {
  if (!stateEvent) return;
  const Ptr<AltarProxy>& published = GameServer::GetInstance().altarProxy;
  AltarProxy& altars = published ? *published : *this;
  stateEvent(altars.GetItem(spriteId).State());
}

}  // namespace fern
