// The island player's moves for the things on the island that do something of their own: a tree that offers to turn
// into another, a tree that carries apples, a net that holds a turtle, a big bubble, and the lodge that helpers wait
// in.
#include <algorithm>
#include <string>

#include "articles/lodging/na_stay_home_function.h"
#include "base/errors.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "map/global_grid.h"
#include "map/map_transfer.h"
#include "merge/normal_article.h"
#include "merge/normal_article_data.h"
#include "playtest/playtest.h"
#include "sprites/sprite_proxy.h"
#include "tests/support/island_player.h"
#include "tests/support/views.h"
#include "tests/support/widgets_on_map.h"
#include "ui/core/ui_define.h"

namespace fern {
namespace {

using namespace GameConstants;

// Where a tap on the dialogue's dark background steps it on, clear of its portraits and board.
constexpr Vec2 kDialogueBackground{60, 540};

std::vector<Ptr<NormalArticle>> WithFunction(int64_t function) {
  std::vector<Ptr<NormalArticle>> found;
  for (const Ptr<NormalArticle>& article : GameServer::GetInstance().spriteProxy->GetAllNormalArticle()) {
    if (article->HasFunction(function) && !article->MonitorDead() &&
        GameServer::GetInstance().mapProxy->IsState(article->Coordinate(), CellState::Normal))
      found.push_back(article);
  }
  return found;
}

bool Gone(const NormalArticle& article) {
  return !GameServer::GetInstance().spriteProxy->HasSprite(article.SpriteID()) || article.MonitorDead();
}

}  // namespace

// A tap on what lies under the interface round the screen's edges does not reach it: the player turns elsewhere.
bool IslandPlayer::TryTap(Cell cell) {
  try {
    game.Tap(cell);
    return true;
  } catch (const Error& error) {
    if (std::string_view(error.what()).find("out of sight or under the interface") == std::string_view::npos) throw;
    return false;
  }
}

// Once for each name: the player drags the thing towards the middle of the screen, where it is wholly in sight.
void IslandPlayer::Picture(const std::string& name, std::optional<Vec3> world) {
  if (!shots || !pictured.insert(name).second) return;
  if (world) {
    PanTowardsMiddle(*world + Vec3(0, 0.5f, 0));
    Wait(1);
  }
  game.Shot(*shots / (name + ".png"));
}

void IslandPlayer::WatchSpecials() {
  int indoors = 0;
  for (const Ptr<NormalArticle>& lodge : WithFunction(ARTICLE_FUNCTION_STAY_HOME)) {
    const auto home = lodge->GetFunction<NAStayHomeFunction>(ARTICLE_FUNCTION_STAY_HOME);
    const int inside = home ? home->GetReadyCount() : 0;
    if (inside > 0) Picture("special_lodge", lodge->Position());
    indoors += inside;
  }
  mostIndoors = std::max(mostIndoors, indoors);
  for (const Ptr<NormalArticle>& article : WithFunction(ARTICLE_FUNCTION_BUBBLE_BIG)) {
    if (article->ArticleData().articleStateType == ARTICLE_STATE_BUBBLE_BIG &&
        seenBigBubbles.insert(article->SpriteID()).second)
      ++bigBubblesSeen;
  }
  std::set<int> nets;
  for (const Ptr<NormalArticle>& net : WithFunction(ARTICLE_FUNCTION_RESCUE)) {
    nets.insert(net->SpriteID());
    if (net->ArticleData().rescueUseCount >= 1 && seenKeys.insert(net->SpriteID()).second) ++keysTaken;
    if (net->ArticleData().rescueClick && seenCut.insert(net->SpriteID()).second) ++rescuesStarted;
  }
  // A net that had its shears is gone only by a tap that cut it open, whichever of the player's moves it was.
  for (const int net : seenKeys) {
    if (!nets.contains(net) && seenCut.insert(net).second) ++rescuesStarted;
  }
}

// A dialogue steps on with a tap on its background, a line at a time, until it ends.
bool IslandPlayer::ReadStory() {
  if (!IsOpen(UIDefine::UIDialogBoxView)) return false;
  Wait(0.5f);
  Picture("special_story");
  for (int line = 0; line < 12 && IsOpen(UIDefine::UIDialogBoxView); ++line) {
    Wait(1);
    // The last line may have ended by itself meanwhile, and what came up after it is not to be tapped blindly.
    if (!IsOpen(UIDefine::UIDialogBoxView)) break;
    game.TapAt(kDialogueBackground);
  }
  Wait(0.5f);
  if (!IsOpen(UIDefine::UIDialogBoxView)) ++storiesRead;
  return true;
}

// A bare tree shows what it would turn into over it; the player taps that, and it turns.
bool IslandPlayer::AcceptChange() {
  for (const Ptr<NormalArticle>& article : WithFunction(ARTICLE_FUNCTION_SUBSTITUTE)) {
    if (!WidgetPoint(*article, HUDType::IconMark_Heroic, "")) continue;
    const Vec3 where = article->Position();
    Picture("special_change_offered", where);
    if (!TapWidget(*article, HUDType::IconMark_Heroic, "")) continue;
    Wait(1.5f);
    if (Gone(*article)) ++changesAccepted;
    Wait(1);
    Picture("special_change_made", where);
    return true;
  }
  return false;
}

// A tree with apples on its branches: a tap shakes the last one down.
bool IslandPlayer::ShakeTree() {
  for (const Ptr<NormalArticle>& tree : WithFunction(ARTICLE_FUNCTION_TIMEDROP)) {
    const int carried = static_cast<int>(tree->ArticleData().bodyArticleList.size()) +
                        static_cast<int>(tree->ArticleData().innerArticleList.size());
    if (carried == 0 || tapped[tree->SpriteID()] > now) continue;
    tapped[tree->SpriteID()] = now + 20;
    if (carried >= 3) Picture("special_apples", tree->Position());
    if (!TryTap(tree->Coordinate())) continue;
    Wait(1.5f);
    const int left = static_cast<int>(tree->ArticleData().bodyArticleList.size()) +
                     static_cast<int>(tree->ArticleData().innerArticleList.size());
    if (left < carried) ++shakenDown;
    return true;
  }
  return false;
}

// A net that has its shears is cut open with a tap; the one it held comes out, tells its story, and thanks the player
// when tapped.
bool IslandPlayer::FreeCaptive() {
  for (const Ptr<NormalArticle>& net : WithFunction(ARTICLE_FUNCTION_RESCUE)) {
    const NormalArticleData& data = net->ArticleData();
    if (data.rescueUseCount < 1 || data.rescueClick || tapped[net->SpriteID()] > now) continue;
    tapped[net->SpriteID()] = now + 10;
    Picture("special_net", net->Position());
    if (!TryTap(net->Coordinate())) continue;
    Wait(1);
    // The cut may be over by now, and the net gone with it.
    if ((net->ArticleData().rescueClick || Gone(*net)) && seenCut.insert(net->SpriteID()).second) ++rescuesStarted;
    return true;
  }
  for (const Ptr<NormalArticle>& freed : WithFunction(ARTICLE_FUNCTION_BE_RESCUE)) {
    if (!freed->ArticleData().beRescue || tapped[freed->SpriteID()] > now) continue;
    if (seenFreed.insert(freed->SpriteID()).second) ++captivesFreed;
    tapped[freed->SpriteID()] = now + 10;
    Picture("special_freed", freed->Position());
    if (!TryTap(freed->Coordinate())) continue;
    Wait(1.5f);
    if (Gone(*freed)) ++captivesThanked;
    return true;
  }
  return false;
}

// Something in a big bubble is worth its price in diamonds: a tap asks it, and the player pays when they can.
bool IslandPlayer::OpenBigBubble() {
  for (const Ptr<NormalArticle>& article : WithFunction(ARTICLE_FUNCTION_BUBBLE_BIG)) {
    if (article->ArticleData().articleStateType != ARTICLE_STATE_BUBBLE_BIG || tapped[article->SpriteID()] > now)
      continue;
    tapped[article->SpriteID()] = now + 15;
    Picture("special_big_bubble", article->Position());
    if (!TryTap(article->Coordinate())) continue;
    Wait(1);
    if (IsOpen(UIDefine::UICommonPopUpView)) {
      Picture("special_big_bubble_price");
      game.Tap(std::string(UIDefine::UICommonPopUpView) + "/BtnGroup/UIBuyButton");
      Wait(1.5f);
      if (IsOpen(UIDefine::UICommonPopUpView))
        game.Tap(std::string(UIDefine::UICommonPopUpView) + "/Panel/img_Bg_0/btn_Close");
      Wait(1);
    }
    if (article->ArticleData().articleStateType != ARTICLE_STATE_BUBBLE_BIG) ++bigBubblesOpened;
    return true;
  }
  return false;
}

bool IslandPlayer::Specials() { return AcceptChange() || FreeCaptive() || OpenBigBubble() || ShakeTree(); }

}  // namespace fern
