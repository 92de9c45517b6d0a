#include "articles/functions/na_substitute_function.h"

#include "articles/messages.h"
#include "core/game_server.h"
#include "merge/articles/article_style.h"
#include "merge/normal_article.h"
#include "merge/substitution/substitute_by_season.h"
#include "merge/substitution/substitute_rules.h"
#include "sprites/handles/handle_proxy.h"

namespace fern {

void NASubstituteFunction::Init(ISprite& sprite) {
  owner = &Require(dynamic_cast<NormalArticle*>(&sprite));
  substitutes = {Make<SubstituteBySeason>(*owner), Make<SubstituteByChain>(*owner),
                 Make<SubstituteByChainGroup>(*owner), Make<SubstituteByHomeLevel>(*owner)};
  result = FunctionResultType::Doing;
  targetID = -1;
}

void NASubstituteFunction::OnReleaseLevel() {
  substitutes.clear();
  owner = nullptr;
}

void NASubstituteFunction::SetFlag(SubstituteType type) {
  const auto index = static_cast<size_t>(type);
  if (index < substitutes.size()) substitutes[index]->Flag = true;
}

// Only rules whose flag is up are looked at, each once; those after the one that holds keep their flags.
FunctionResultType NASubstituteFunction::TrySubstitute() {
  if (result != FunctionResultType::Doing) return result;
  for (const Ptr<IShouldSubstitute>& rule : substitutes) {
    if (!rule->Flag) continue;
    rule->Flag = false;
    if (rule->ShouldSubstitute()) {
      Process(*rule);
      break;
    }
  }
  return result;
}

void NASubstituteFunction::Process(IShouldSubstitute& rule) {
  if (rule.ShouldSubstituteRightNow()) {
    rule.Substitute();
    result = FunctionResultType::Done;
    return;
  }
  if (const auto& handles = GameServer::GetInstance().handleProxy)
    handles->SpriteAddState(owner->SpriteID(), "Replace");
  if (owner->style) owner->style->SetStyle(ArticleStyle::EStyle::Build);
  targetID = rule.GetTargetID();
  Notify(MSG_SPRITE_CAN_SUBSTITUTE, owner->SpriteID(), targetID, Action<>(this, &NASubstituteFunction::Comfirm));
}

void NASubstituteFunction::OnClick() {
  if (targetID > 0) Comfirm();
}

// The first rule that still holds, whichever was shown. A second confirm, from the icon and a tap or a double tap,
// finds the article substituted already and leaves its death drop as it is.
void NASubstituteFunction::Comfirm() {
  if (!owner || result != FunctionResultType::Doing) return;
  for (const Ptr<IShouldSubstitute>& rule : substitutes) {
    if (!rule->ShouldSubstitute()) continue;
    rule->Substitute();
    result = FunctionResultType::Done;
    return;
  }
}

}  // namespace fern
