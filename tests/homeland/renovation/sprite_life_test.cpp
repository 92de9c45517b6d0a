#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/format.h"
#include "core/bus/subscriptions.h"
#include "core/game_server.h"
#include "homeland/messages.h"
#include "homeland/renovation/sprites/renovation_biology_sprite.h"
#include "homeland/renovation/sprites/renovation_sprite_states.h"
#include "playtest/playtest.h"
#include "sprites/renovation/sprite_helper_proxy.h"

namespace fern {
namespace {

using namespace RenovationSpriteStateConstants;

struct LifeFixture {
  LifeFixture() {
    game.Start();
    GameServer::GetInstance().SetSpriteHelper(sprites);
    heard.Add(MSG_RENOVATION_ON_SPRITE_BORNING_DONE,
              {&owner, [this](int id) { said.push_back(Format("born {0}", id)); }});
    heard.Add(MSG_RENOVATION_ON_SPRITE_ENTER_DYING,
              {&owner, [this](int id) { said.push_back(Format("dying {0}", id)); }});
    heard.Add(MSG_RENOVATION_ON_SPRITE_DESTROY, {&owner, [this](int id) { said.push_back(Format("dead {0}", id)); }});
  }
  Ptr<RenovationBiologySprite> Bramble(int id, bool loadingTheScene) {
    auto record = Make<RenovationBiologyData>();
    record->ID = 3401;
    auto sprite = Make<RenovationBiologySprite>();
    sprite->Init(id, 1, record, loadingTheScene);
    sprites->AddSprite(sprite);
    manager.AddSprite(id);
    return sprite;
  }

  Playtest game;
  Ptr<SpriteHelperProxy> sprites = Make<SpriteHelperProxy>();
  RenovationSpriteStateMachineManager manager;
  Object owner;
  Subscriptions heard;
  std::vector<std::string> said;
};

// A sprite made in play is born, then lives; once dying it says it is dead once, however often it is ticked after. A
// sprite of the scene being loaded starts living. The manager ticks each sprite once, and a removal waits for the walk.
TEST(RenovationSpriteLife, BornThenLivingThenDyingAndDeadOnce) {
  LifeFixture life;
  const Ptr<RenovationBiologySprite> made = life.Bramble(7, false);
  const Ptr<RenovationBiologySprite> loaded = life.Bramble(8, true);
  life.manager.AddSprite(7);
  EXPECT_EQ(life.manager.SpriteIDList(), (std::vector<int>{7, 8})) << "each sprite once";

  EXPECT_EQ(made->GetStateID(), -1) << "a machine starts at its first tick";
  for (int tick = 0; tick < 3; ++tick) life.manager.Update();  // without a birth animation, born at once
  EXPECT_EQ(loaded->GetStateID(), StateID_Living);
  EXPECT_EQ(made->GetStateID(), StateID_Living);
  EXPECT_EQ(life.said, std::vector<std::string>{"born 7"}) << "the loaded one was never born";

  made->Dying(nullptr);
  for (int tick = 0; tick < 5; ++tick) life.manager.Update();
  EXPECT_EQ(made->GetStateID(), StateID_Dying) << "no way leads out of dying";
  EXPECT_EQ(life.said, (std::vector<std::string>{"born 7", "dying 7", "dead 7"})) << "dead only once";
  EXPECT_EQ(loaded->GetStateID(), StateID_Living);

  life.manager.RemoveSprite(7);
  EXPECT_EQ(life.manager.SpriteIDList().size(), 2u) << "removed at the next walk";
  life.manager.Update();
  EXPECT_EQ(life.manager.SpriteIDList(), std::vector<int>{8});
}

// A default state other than born, dying or living is refused (with a log line); the machine starts born.
TEST(RenovationSpriteLife, AnUnknownDefaultStateIsLoggedAndTheSpriteStartsBorn) {
  LifeFixture life;
  const Ptr<RenovationBiologySprite> sprite = life.Bramble(9, true);
  RenovationSpriteStateMachine machine(StateID_Root, *sprite);
  machine.Init(StateID_AfterDead);
  machine.Update(*sprite);
  EXPECT_EQ(machine.CurrentState()->StateID(), StateID_Borning);
}

}  // namespace
}  // namespace fern
