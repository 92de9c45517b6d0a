/*
 * Shared life cycle of an article that can fly into a partner: Setup marks its behaviour tree and
 * creates the arrow, the first tick announces it, and death announces its removal and releases the
 * arrow. Setup must come before any tick or death, as both use the article pointer it stores.
 */
#include "articles/inlay/na_fly_in_piece_function.h"

#include "ai/tree/bt_concrete.h"
#include "ai/tree/bt_constant.h"
#include "core/game_server.h"
#include "merge/normal_article.h"
#include "sprites/sprite_proxy.h"

namespace fern {

void NAFlyInPieceFunction::Setup(ISprite& sprite, const TreeParameter<bool>& flag, int partnerId) {
  _normalArticle = &Require(dynamic_cast<NormalArticle*>(&sprite));
  _normalArticle->GetBTBase()->UpdateParameter(flag, true);
  interactionNATips = Make<InteractionNATips>(*_normalArticle, add, remove);
  interactionNATips->SetCheckTableIdEvent([partnerId](int tableId) { return tableId == partnerId; });
}

void NAFlyInPieceFunction::OnDead() {
  Notify(remove, _normalArticle->SpriteID(), _normalArticle->TableID());
  OnReleaseLevel();
}

void NAFlyInPieceFunction::OnReleaseLevel() {
  if (interactionNATips) interactionNATips->Release();
}

void NAFlyInPieceFunction::OnUpdate(float) {
  if (_isNotify) return;
  _isNotify = true;
  Notify(add, _normalArticle->SpriteID(), _normalArticle->TableID());
  interactionNATips->CheckTips();
}

bool NAFlyInPieceFunction::FlyInto(int partnerId, const std::function<bool(NormalArticle& partner)>& into) {
  BTConcrete& tree = *_normalArticle->GetBTBase();
  if (tree.Parameter(BTConstant::ArticleFlyToOther)) return false;
  const auto& sprites = GameServer::GetInstance().spriteProxy;
  if (!sprites) return false;
  for (const Ptr<NormalArticle>& article : sprites->GetAllNormalArticle()) {
    // The table id is tested first because `into` may change the partner that accepts; the loop
    // stops at the first acceptance.
    if (article->TableID() != partnerId || !into(*article)) continue;
    // Raised only after a partner accepts, so a refused tap can be tried again.
    tree.UpdateParameter(BTConstant::ArticleFlyToOther, true);
    return true;
  }
  return false;
}

}  // namespace fern
