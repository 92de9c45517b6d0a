/*
 * Bodies that do nothing: each motion here answers false, the same answer as a refusal, and drops
 * its callback without running it, so a caller that needs the callback has to run it itself on
 * false, as ArticleSprite::TweenMove does with arrive.
 */
#include "sprites/animation/sprite_tween.h"

namespace fern {

bool SpriteTween::TryPlayUninterruptibleMoveOutSin(Vec3, float, const Action<>&) { return false; }

void SpriteTween::OnTweenDone(TweenWrapper&) {}

SpriteTween::SpriteTween(BaseSprite&) {}

void SpriteTween::Destroy() {}

void SpriteTween::OnSpritePosChanged(Vec3) {}

void SpriteTween::OnSpriteScaleChanged(Vec3) {}

void SpriteTween::OnSpriteRotationChanged(float) {}

void SpriteTween::DestroyActionByWays(int) {}

void SpriteTween::RecoverLogicScale() {}

bool SpriteTween::TryPlayUninterruptibleMove(Vec3, float, const Action<>&) { return false; }

bool SpriteTween::TryPlayArticleReformPos() { return false; }

bool SpriteTween::TryPlayArticlePreMerge(Vec3, Vec3) { return false; }

bool SpriteTween::TryPlayArticleMerging(Vec3) { return false; }

bool SpriteTween::TryPlayArticleReform(const Action<>&) { return false; }

bool SpriteTween::TryPlayArticleClickScale() { return false; }

}  // namespace fern
