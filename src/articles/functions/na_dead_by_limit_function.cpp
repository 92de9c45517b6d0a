/*
 * Makes a family of articles die together when its matrix runs out of time. The matrix counts its
 * stored seconds down in OnUpdate and, at 0, passes its id to the articles that have this
 * function; those whose MatrixProps equals that id start dying. AccelerateElapseTime also takes
 * seconds off but leaves the deaths to a later update.
 */
#include "articles/functions/na_dead_by_limit_function.h"

#include "ai/drops/sprite_dead_drop_proxy.h"
#include "ai/functions/config_ai_function.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "merge/normal_article.h"
#include "merge/normal_article_data.h"
#include "sprites/sprite_proxy.h"

namespace fern {

using namespace GameConstants;

void NADeadByLimitFunction::Init(ISprite& sprite) {
  owner = &Require(dynamic_cast<NormalArticle*>(&sprite));
  if (IsMatrixProps() && !HasDeadTime()) Logger::LogError("大限母体初始化时间异常");
  owner->AddAccelerateItem(*this);
}

// The matrix is the article whose MatrixProps is its own id. With ids 10 and 11 that both have
// MatrixProps 10, article 10 is the matrix and 11 only follows it.
bool NADeadByLimitFunction::IsMatrixProps() const {
  return owner && owner->TableData().MatrixProps == owner->TableData().ArticleID;
}

bool NADeadByLimitFunction::HasDeadTime() const { return owner && owner->ArticleData().deadByLimitTime > 0; }

void NADeadByLimitFunction::OnUpdate(float dt) {
  if (!IsMatrixProps()) return;
  float& left = owner->ArticleData().deadByLimitTime;
  left -= dt;
  // This holds on every update once the time is used up, so the message can go out repeatedly;
  // ToDying passes over articles that are already dying.
  if (left <= 0) SendDeadMsg();
}

void NADeadByLimitFunction::SendDeadMsg() {
  const Ptr<SpriteProxy>& sprites = GameServer::GetInstance().spriteProxy;
  if (!sprites || !owner) return;
  const int matrixID = owner->TableData().ArticleID;
  // Deaths change the registry, so the articles are walked as they stood.
  for (const Ptr<NormalArticle>& article : sprites->GetAllNormalArticle()) {
    if (const auto member = article->GetFunction<IAIFunctionNADeadBylimit>(ARTICLE_FUNCTION_DEAD_BY_LIMIT)) {
      member->OnDeadMsg(matrixID);
    }
  }
}

void NADeadByLimitFunction::OnDeadMsg(int matrixID) {
  if (owner && matrixID == owner->TableData().MatrixProps) ToDying();
}

void NADeadByLimitFunction::ToDying() {
  NormalArticle* article = owner;
  // A matrix goes on counting while it dies; its family dies once.
  if (article->MonitorDead()) return;
  if (const Ptr<SpriteDeadDropProxy>& deadDrops = GameServer::GetInstance().spriteDeadDropProxy) {
    // Done before Dying, so that the dead-drop proxy already has the sprite on its ignore list
    // when the death begins.
    deadDrops->AddIgnoreSprite(article->SpriteID());
  }
  article->Dying();
}

bool NADeadByLimitFunction::AccelerateElapseTime(bool, int elapseTime, int) {
  // Each article lowers its own value, but only the matrix's value decides when the family dies.
  if (owner) owner->ArticleData().deadByLimitTime -= static_cast<float>(elapseTime);
  return false;
}

void RegisterDeadByLimitFunctions(ConfigAIFunction& registry) {
  registry.Config<NADeadByLimitFunction>(GAMEOBJECT_SPRITE_ARTICLE, ARTICLE_FUNCTION_DEAD_BY_LIMIT);
}

}  // namespace fern
