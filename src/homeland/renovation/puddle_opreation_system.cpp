/*
 * Turns operation ids and the avatar chooser's choices into changes to the furnishing on a puddle,
 * and shows a temporary sprite while the player browses. Adding over an old furnishing and hiding
 * with an act take time, so they are stored in steps with the sprite id and event they wait for,
 * and CheckStep takes them out again when that event is reported. The preview half keeps its own
 * state, a single render sprite, and shares with the first half only the confirm message, which
 * both listen to.
 */
#include "homeland/renovation/puddle_opreation_system.h"

#include "base/parse.h"
#include "config/table_row.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "core/sound/sound_manager.h"
#include "homeland/messages.h"
#include "homeland/renovation/puddle_logic.h"
#include "homeland/renovation/renovation_mediator.h"
#include "homeland/renovation/sprites/renovation_article_sprite.h"
#include "homeland/renovation/sprites/renovation_render_sprite.h"
#include "homeland/renovation/sprites/rn_sprite_sequence_ani.h"
#include "outpost/signal_type.h"
#include "sprites/animation/animation_helper.h"
#include "sprites/renovation/sprite_helper_proxy.h"

namespace fern {
namespace {

constexpr char kControl[] = "table_design_control";

// The furnishing on the puddle, or none.
Ptr<RenovationArticleSprite> ArticleOn(int puddle) {
  // The mediator gives the puddle's current sprite id and the sprite helper turns it into the
  // sprite; a negative id means an empty puddle. The callers look the furnishing up again for each
  // step instead of keeping a pointer, since it can change while a step waits.
  const GameServer& server = GameServer::GetInstance();
  if (!server.renovationMediator || !server.spriteHelperProxy) return nullptr;
  const int spriteId = server.renovationMediator->GetSprite(puddle);
  if (spriteId < 0) return nullptr;
  return server.spriteHelperProxy->GetSprite<RenovationArticleSprite>(spriteId);
}

}  // namespace

void PuddleOpreationSystem::AddListener() {
  subscriptions.Add(MSG_PUDDLE_OPREATE_BY_TABLE, {this, &PuddleOpreationSystem::OnOpreateByTable});
  subscriptions.Add(MSG_RENOVATION_AVATAR_CONFIRM, {this, &PuddleOpreationSystem::OnAvatarConfirm});
  subscriptions.Add(MSG_RENOVATION_CAST_SIGNAL, {this, &PuddleOpreationSystem::OnReceiveSignal});
}

void PuddleOpreationSystem::OnOpreateByTable(int operationId) {
  // Ids start at 1. A story signal can pass 0 through, and it ends here without a table lookup.
  if (operationId < 1) return;
  const TableRow row(kControl, operationId);
  const int puddle = row.Int("Puddle");
  const std::string movie = row.Text("Movie");
  switch (row.Int("Operation")) {
    case Delete: return Step_Delete(puddle, movie);
    case Add: return StartToAddArticle(puddle, row.Int("Skin"), {}, movie);
    case Hide: return StartToHideArticle(puddle, movie);
    case Show: return StartToShowArticle(puddle, movie);
    default: Logger::LogError("错误的puddle操作类型");
  }
}

void PuddleOpreationSystem::Step_Delete(int puddle, const std::string& animation) const {
  // This only starts the dying. The end of it comes back later through CheckStep as DyingDone,
  // which is what a waiting Add needs.
  if (const Ptr<RenovationArticleSprite> article = ArticleOn(puddle)) {
    article->Dying(RnSpriteSequenceAniData::OfAct(animation));
  }
}

void PuddleOpreationSystem::StartToAddArticle(int puddle, int articleId, const std::string& leaving,
                                              const std::string& appearing) {
  const Ptr<RenovationArticleSprite> old = ArticleOn(puddle);
  if (!old) return AddNow(puddle, articleId, appearing);
  PuddleOpreationStep step;
  step.OpreationType = Add;
  step.SpriteTableID = articleId;
  step.PuddleID = puddle;
  step.AniName = appearing;
  step.waitSprite = old->SpriteID();
  step.waitEvent = PuddleOpreationEvent::DyingDone;
  // The step is stored before the old furnishing is told to die, so that even a death that ends
  // within the call finds it. Example: sprite 12 stands on puddle 3 and article 40 is to come. The
  // step holds Add, 40, 3 and waits for (12, DyingDone); that event then leads to AddNow(3, 40).
  steps.push_back(step);
  Step_Delete(puddle, leaving);
}

void PuddleOpreationSystem::AddNow(int puddle, int articleId, const std::string& appearing) const {
  // The false says that this is not the loading of a saved level, so the receiver writes the save
  // after adding the record.
  Notify(MSG_RENOVATION_CREATE_ARTICLE_WITH_ID, articleId, puddle, false, RnSpriteSequenceAniData::OfAct(appearing));
}

void PuddleOpreationSystem::StartToHideArticle(int puddle, const std::string& animation) {
  const Ptr<RenovationArticleSprite> article = ArticleOn(puddle);
  if (!article) return;
  // Without an act there is nothing to wait for, so the furnishing vanishes at once. Otherwise it
  // must stay visible until PlayActDone.
  if (animation.empty()) return article->Stealth();
  PuddleOpreationStep step;
  step.OpreationType = Hide;
  step.PuddleID = puddle;
  step.waitSprite = article->SpriteID();
  step.waitEvent = PuddleOpreationEvent::PlayActDone;
  steps.push_back(step);
  Step_PlayAct(puddle, animation);
}

void PuddleOpreationSystem::StartToShowArticle(int puddle, const std::string& animation) {
  const Ptr<RenovationArticleSprite> article = ArticleOn(puddle);
  if (!article) return;
  article->Show();
  if (!animation.empty()) Step_PlayAct(puddle, animation);
}

void PuddleOpreationSystem::Step_PlayAct(int puddle, const std::string& animation) {
  const Ptr<RenovationArticleSprite> article = ArticleOn(puddle);
  if (!article) return;
  // The callback reports the id of the sprite that played, which is matched against waitSprite; an
  // act nobody waits for matches no step and changes nothing.
  article->DoAnimation(animation,
                       {this, [this](int spriteId) { CheckStep(spriteId, PuddleOpreationEvent::PlayActDone); }});
}

// Every step that waits for this, the last first. A step that runs may add others; they wait for later events.
void PuddleOpreationSystem::CheckStep(int spriteId, PuddleOpreationEvent event) {
  // Run can come back into CheckStep and shrink the list, hence the second look at the size. With
  // three steps and i = 2, a nested call may leave one; i = 1 is then skipped and i = 0 still
  // checked. The step is copied before the erase because a reference into the vector would not
  // survive it.
  for (auto i = std::ssize(steps) - 1; i >= 0; --i) {
    if (i >= std::ssize(steps) || !steps[i].Check(spriteId, event)) continue;
    const PuddleOpreationStep step = steps[i];
    steps.erase(steps.begin() + i);
    Run(step);
  }
}

void PuddleOpreationSystem::Run(const PuddleOpreationStep& step) {
  const std::string animation = step.AniName.value_or("");
  switch (step.OpreationType) {
    case Delete: return Step_Delete(step.PuddleID, animation);
    case Add: return AddNow(step.PuddleID, step.SpriteTableID, animation);
    case Hide:
      // Looked up anew, because the furnishing may have left the puddle while its act played.
      if (const Ptr<RenovationArticleSprite> article = ArticleOn(step.PuddleID)) article->Stealth();
      return;
    case Show:
      if (const Ptr<RenovationArticleSprite> article = ArticleOn(step.PuddleID)) article->Show();
      return;
    case PlayAct: return Step_PlayAct(step.PuddleID, animation);
    default: Logger::LogError("不可能的情况");
  }
}

void PuddleOpreationSystem::OnReceiveSignal(const std::string&, SignalType type, const std::string& param1,
                                            const std::string& param2, const std::string& param3) {
  if (type != SignalType::换肤动画精灵) return;
  // Each of the three parameters may name an operation, and they run in this order. Negative
  // numbers are passed over: 7, -1 and 9 run operations 7 and 9.
  for (const std::string* param : {&param1, &param2, &param3}) {
    const int operation = ParseInt(*param);
    if (operation >= 0) OnOpreateByTable(operation);
  }
}

void PuddleOpreationSystem::OnAvatarConfirm(int puddle, int articleId, int) {
  SoundManager::GetInstance().PlayOneshotSound("sound_design_build");
  StartToAddArticle(puddle, articleId, {}, TableRow("table_design_article", articleId).Text("Moive"));
}

// The preview.

void PuddlePreviewSystem::AddListener() {
  subscriptions.Add(MSG_RENOVATION_AVATAR_CONFIRM, {this, &PuddlePreviewSystem::OnAvatarConfirm});
  subscriptions.Add(MSG_RENOVATION_AVATAR_PREVIEW, {this, &PuddlePreviewSystem::OnAvatarPreview});
  subscriptions.Add(MSG_RENOVATION_AVATAR_CANCLE, {this, &PuddlePreviewSystem::OnAvatarCancel});
}

void PuddlePreviewSystem::RemoveListener() {
  subscriptions.Clear();
  RemovePreview();
}

void PuddlePreviewSystem::RemovePreview() {
  if (!preview) return;
  // The member is emptied before anyone is told, so a call that comes back here finds no preview
  // and the sprite is destroyed once.
  const Ptr<RenovationRenderSprite> shown = std::exchange(preview, nullptr);
  Notify(MSG_RENOVATION_RENDER_SPRITE_REMOVE, shown);
  shown->Destory();
}

void PuddlePreviewSystem::OnAvatarPreview(int puddle, int articleId, int) {
  RemovePreview();
  // The standing furnishing is hidden, not removed, and keeps its puddle, so that cancelling can
  // simply show it again.
  if (const Ptr<RenovationArticleSprite> article = ArticleOn(puddle)) article->Stealth();
  const TableRow sprite("table_design_sprite", articleId);
  preview = Make<RenovationRenderSprite>();
  preview->Init(articleId, TableRow("table_design_article", articleId).Text("Template"), sprite.Int("ImageType"),
                sprite.Int("Direction"));
  if (const Ptr<IPuddleProxy>& puddles = GameServer::GetInstance().puddleProxy) {
    preview->SetPostion(puddles->GetPuddlePosition(puddle));
  }
  preview->DoAnimation(ECharacterAnimations::Peacock1);
  Notify(MSG_RENOVATION_RENDER_SPRITE_ADD, preview);
}

void PuddlePreviewSystem::OnAvatarCancel(int puddle, int) {
  RemovePreview();
  if (const Ptr<RenovationArticleSprite> article = ArticleOn(puddle)) article->Show();
}

// The hidden furnishing is not shown again here: PuddleOpreationSystem answers the same message by
// replacing it.
void PuddlePreviewSystem::OnAvatarConfirm(int, int, int) { RemovePreview(); }

}  // namespace fern
