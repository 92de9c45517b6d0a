/*
 * Drives the player-level part and the home information through a running game, using taps for the
 * buttons and the name field's own callbacks for typing. Listeners on the message bus record the
 * tip and the new names that the views send out. The stored name and the label of the view
 * underneath are then compared with what was typed, and the particles are followed from opening to
 * closing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/bus/subscriptions.h"
#include "core/game_server.h"
#include "persistence/messages.h"
#include "persistence/player.h"
#include "persistence/player/user_data_proxy.h"
#include "platform/draw/particle_system.h"
#include "platform/scene/node.h"
#include "platform/widgets/text.h"
#include "platform/widgets/text_field.h"
#include "playtest/playtest.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/messages.h"
#include "ui/overlays/ui_little_tips_model.h"

namespace fern {
namespace {

bool Open(std::string_view view) { return UIManager::GetInstance().PanelIsOpen(view); }

// The path starts with the view's name and must lead to a node that has a text component.
std::string TextOf(const Playtest& game, std::string_view path) {
  return game.Find(path)->GetComponent<platform::Text>()->GetText();
}

// The player-level part opens as the homeland's main screen opens it; its head button opens the home information,
// whose star tip counts towards the configured total and whose name field renames the home once per new name.
TEST(PersonalInfoInPlay, TheHeadButtonOpensTheHomeInformationAndItsNameFieldRenamesTheHome) {
  Playtest game;
  game.Start();
  game.Wait(2);
  UIManager::GetInstance().Open(UIDefine::UIPlayerLevelView);
  game.Wait(1);
  game.Tap("UIPlayerLevelView/btn_Head");
  game.WaitUntil("the home information", [] { return Open(UIDefine::UIPersonalInfoView); });
  game.Wait(1);
  EXPECT_EQ(TextOf(game, "UIPersonalInfoView/text_Plots"), "0/0") << "the homeland map was never saved";
  // Held on to so that the same particles can be asked again once the view has closed.
  const Ref<platform::ParticleSystem> spots =
      game.Find("UIPersonalInfoView/fx_LightSpot")->GetComponent<platform::ParticleSystem>();
  EXPECT_TRUE(spots->IsPlaying()) << "the spots of light drift while it is open";

  Object listener;
  std::vector<Ptr<UILittleTipsModel>> tips;
  std::vector<std::string> names;
  Subscriptions subscriptions;
  subscriptions.Add(MSG_UI_TIPSPANEL_OPEN, {&listener, [&tips](Ptr<UILittleTipsModel> tip) { tips.push_back(tip); }});
  subscriptions.Add(MSG_USERDATA_HOMENAME_EXCHANGE, {&listener, [&names](std::string name) { names.push_back(name); }});
  game.Tap("UIPersonalInfoView/btn_Star");
  // Stops here unless exactly one tip came, as the next lines read the first entry.
  ASSERT_EQ(tips.size(), 1u);
  EXPECT_EQ(tips[0]->tipsType, UILittleTipsModel::TipsType::SCORE_PERSONAL_VIEW);
  EXPECT_EQ(tips[0]->totleScore, 300);

  const Ref<platform::TextField> field =
      game.Find("UIPersonalInfoView/input_Name")->GetComponent<platform::TextField>();
  // Taken before the loop, so the second round types the name the home already has.
  const std::string before = GameServer::GetInstance().player->userDataProxy->GetUserHomeName();
  for (const std::string& typed : {std::string(), before, std::string("Mossy Hollow")}) {
    // Sets the text without notifying, then calls both callbacks by hand, as when a name is
    // submitted and the field is left. Six calls over three rounds must give one rename: the end
    // of editing must not send "Mossy Hollow" again after the submit.
    field->SetTextSilently(typed);
    field->onSubmit(typed);
    field->onEndEdit(typed);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"Mossy Hollow"})) << "empty and unchanged names send nothing";
  EXPECT_EQ(GameServer::GetInstance().player->userDataProxy->GetUserHomeName(), "Mossy Hollow");
  // This view stayed open underneath and shows the new name without being reopened.
  EXPECT_EQ(TextOf(game, "UIPlayerLevelView/text_PlayerName"), "Mossy Hollow");

  UIManager::GetInstance().Close(UIDefine::UIPersonalInfoView);
  game.Wait(1);
  EXPECT_FALSE(spots->IsPlaying()) << "and stop as it hides";
}

}  // namespace
}  // namespace fern
