/*
 * Keeps at most one chain view open, with isShowing as the record of that. The constructor
 * subscribes to the long press that opens the view and to the messages that close it. One gesture
 * may send several closing messages; the first closes the view and the others find isShowing
 * false.
 */
#include "merge/chain/ui_chain_view_controller.h"

#include "ads_analytics/messages.h"
#include "base/format.h"
#include "config/table_datas.h"
#include "config/table_row.h"
#include "core/game_server.h"
#include "level/messages.h"
#include "map/map_transfer.h"
#include "merge/normal_article.h"
#include "merge/views/ui_chain_view.h"
#include "sprites/messages.h"
#include "sprites/sprite_proxy.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {

UIChainViewController::UIChainViewController() {
  subscriptions.Add(MSG_SPRITE_ON_LONG_PRESS, {this, &UIChainViewController::OnLongPress});
  subscriptions.Add(MSG_SPRITE_ON_DRAG, {this, [this](int) { TryCloseUI(); }});
  subscriptions.Add(MSG_GESTURE_ON_CLICK, {this, [this](platform::Node*) { TryCloseUI(); }});
  subscriptions.Add(MSG_GESTURE_ON_UP, {this, &UIChainViewController::TryCloseUI});
}

void UIChainViewController::Destroy() {
  // The subscriptions go first, so that no long press can open the view again after it is closed
  // here.
  subscriptions.Clear();
  TryCloseUI();
}

void UIChainViewController::OnLongPress(int spriteId) {
  if (isShowing) return;
  const GameServer& server = GameServer::GetInstance();
  const Ptr<NormalArticle> article =
      server.spriteProxy ? server.spriteProxy->GetSprite<NormalArticle>(spriteId) : nullptr;
  if (!article || !article->TableData().IsShowUIChain) return;
  const int tableId = article->TableID();
  // The merge row is read only for an id that the table has. A negative group means the article
  // belongs to no chain, so nothing opens.
  if (!TableDatas::HasMergeID(tableId) || TableRow("table_merge", tableId).Int("ChainGroupID", -1) < 0) return;

  UIManager::GetInstance().Open(UIDefine::UIChainView, Make<UIIChainModel>(tableId, article->Position()));
  isShowing = true;
  // Without a map proxy the event reports level 0.
  const int levelId = server.mapProxy ? server.mapProxy->LevelId() : 0;
  Notify(MSG_BI_EVENT, "item_hint", {{"item_id", ToText(tableId)}, {"level_id", ToText(levelId)}});
}

void UIChainViewController::TryCloseUI() {
  // The flag is cleared before Close, so a call that came back here meanwhile would return at
  // once.
  if (!std::exchange(isShowing, false)) return;
  UIManager::GetInstance().Close(UIDefine::UIChainView);
}

}  // namespace fern
