#include "articles/lodging/na_stay_home_function.h"

#include <algorithm>

#include "ai/messages.h"
#include "ai/tree/bt_concrete.h"
#include "ai/tree/bt_constant.h"
#include "core/game_constants.h"
#include "core/logger.h"
#include "merge/normal_article.h"

namespace fern {

using namespace GameConstants;

void NAStayHomeFunction::Init(ISprite& sprite) {
  owner = &Require(dynamic_cast<NormalArticle*>(&sprite));
  owner->GetBTBase()->UpdateParameter(BTConstant::EnableStayHome, true);
  readyList.clear();
  onTheWayList.clear();
}

// Each unbind comes straight back as UnBindCA, which shortens the list being walked; so take the last each time.
void NAStayHomeFunction::Interrupt() {
  if (!owner) return;
  for (std::vector<int>* list : {&readyList, &onTheWayList}) {
    while (!list->empty()) {
      const int creature = list->back();
      Notify(MSG_UNBIND_CHARACTER_ARTICLE, creature, CHARACTER_FUNCTION_STAY_HOME, owner->SpriteID(),
             ARTICLE_FUNCTION_STAY_HOME);
      // A creature that did not answer is let go here, so that the walk ends.
      if (!list->empty() && list->back() == creature) list->pop_back();
    }
  }
}

void NAStayHomeFunction::BindCA(int id, DecisionReason) { AddOnTheWay(id); }

void NAStayHomeFunction::MoveOnTheWayToReady(int id) {
  RemoveOnTheWay(id);
  AddReady(id);
}

void NAStayHomeFunction::UnBindCA(int id) {
  if (std::ranges::find(onTheWayList, id) != onTheWayList.end()) RemoveOnTheWay(id);
  if (std::ranges::find(readyList, id) != readyList.end()) Remove(readyList, id);
}

void NAStayHomeFunction::Add(std::vector<int>& list, int id) {
  if (std::ranges::find(list, id) != list.end()) {
    Logger::Log("待在龙屋，重复ID：", id);
    return;
  }
  list.push_back(id);
}

void NAStayHomeFunction::Remove(std::vector<int>& list, int id) {
  const auto found = std::ranges::find(list, id);
  if (found == list.end()) {
    Logger::Log("待在龙屋，不包含ID：", id);
    return;
  }
  list.erase(found);
}

}  // namespace fern
