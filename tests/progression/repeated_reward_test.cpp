/*
 * Opens the repeated-clear popup once for each of three rewards in a running game and compares the
 * text it shows with the localized line built from that reward's name. Each round opens the view,
 * reads it, taps one of its buttons and checks that it closed, so the next round starts without
 * it. A coin balance taken before the first round is compared after the last.
 */
#include <gtest/gtest.h>

#include <string>

#include "config/localization.h"
#include "config/table_row.h"
#include "core/game_server.h"
#include "persistence/player.h"
#include "persistence/player/coin_proxy.h"
#include "platform/scene/node.h"
#include "platform/widgets/text.h"
#include "playtest/playtest.h"
#include "tests/support/views.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/core/ui_model.h"

namespace fern {
namespace {

constexpr char kName[] = "UIRewardForRepeatedView/Panel/img_Bg/DescPanel/text_Name";

// The lookups are dereferenced unchecked, so call this only while the popup is open.
std::string NameShown(Playtest& game) { return game.Find(kName)->GetComponent<platform::Text>()->GetText(); }

std::string Line(const std::string& name) {
  return Localization::GetInstance().Format("弹窗关卡累计次数奖励界面内容", name);
}

// The popup names an article by "Namekey", a creature by "NameKey", anything else not at all; OK and cancel both
// close it, and it grants nothing.
TEST(RepeatedClearReward, NamesWhatWasEarnedByItsKindAndClosesEitherWay) {
  Playtest game;
  game.Start();
  game.Wait(1);
  UIManager& views = UIManager::GetInstance();
  const int gold = GameServer::GetInstance().player->coin->CoinValue(1000);
  struct Case {
    int id;
    std::string name;
    const char* button;
  };
  // The last id, 1000, is also the currency whose balance is watched.
  const Case cases[] = {
      {20101, Localization::GetInstance().Format(TableRow("table_article", 20101).Text("Namekey")),
       "UIRewardForRepeatedView/Panel/img_Bg/btn_Ok"},
      {40101, Localization::GetInstance().Format(TableRow("table_creature", 40101).Text("NameKey")),
       "UIRewardForRepeatedView/Panel/img_Bg/btn_Cancel"},
      {1000, std::string(), "UIRewardForRepeatedView/Panel/img_Bg/btn_Ok"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    views.Open(UIDefine::UIRewardForRepeatedView, Make<UILevelModel>(c.id));
    WaitForView(game, UIDefine::UIRewardForRepeatedView);
    game.Wait(0.5f);
    EXPECT_EQ(NameShown(game), Line(c.name));
    // Without this, a name lookup that came back blank could pass above, with popup and expected
    // line both lacking the name.
    if (c.id != 1000) EXPECT_FALSE(c.name.empty());
    game.Tap(c.button);
    game.Wait(0.6f);
    EXPECT_FALSE(IsOpen(UIDefine::UIRewardForRepeatedView));
  }
  EXPECT_EQ(GameServer::GetInstance().player->coin->CoinValue(1000), gold) << "it grants nothing";
}

}  // namespace
}  // namespace fern
