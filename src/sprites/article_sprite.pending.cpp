/*
 * Bodies that do nothing for ArticleSprite's overrides and merge steps: none calls its BaseSprite
 * counterpart, moves a picture or changes a state flag, and GetResName gives an empty string, so
 * nothing is set up, drawn or claimed through them.
 */
#include "sprites/article_sprite.h"

namespace fern {

void ArticleSprite::Init(int, int64_t, const Ptr<BaseSpriteData>&, bool) {}

void ArticleSprite::Destroy(bool) {}

void ArticleSprite::Update() {}

void ArticleSprite::OnClick() {}

void ArticleSprite::OnHandHold() {}

void ArticleSprite::OnDrag(Vec3) {}

void ArticleSprite::OnPersistentDrag(Cell, Vec3) {}

void ArticleSprite::OnDropBehind(Cell, int) {}

void ArticleSprite::OnHandDrop() {}

void ArticleSprite::PreReplace() {}

void ArticleSprite::UnReplace() {}

void ArticleSprite::PrepareMerge(int, Vec3) {}

void ArticleSprite::UndoPrepareMerge(bool) {}

void ArticleSprite::Merge(int, Vec3) {}

void ArticleSprite::UndoMerge(bool) {}

void ArticleSprite::Purify(CellState) {}

std::string ArticleSprite::GetResName() const { return {}; }

void ArticleSprite::SetSpriteGraphic(int, int) {}

void ArticleSprite::LoadResourceOver() {}

void ArticleSprite::SyncPositionWithLogic(Vec3) {}

}  // namespace fern
