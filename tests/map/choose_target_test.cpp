/*
 * Feeds finger gestures to a ChooseTarget and checks what it reports: sprites taken up, carried,
 * sent, dropped and let go, or touches on the ground. The fixture's listeners turn the reports
 * into short lines in `story`, so a test compares the sequence as well as the events. Part of the
 * work happens in Update, so gestures are mixed with ticks, and a tick also updates the camera
 * controller that pans and edge scrolling go through. The last test checks the find button's
 * search instead, which answers through a callback.
 */
#include <gmock/gmock.h>

#include "config/caches/table_cache_proxy.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "level/messages.h"
#include "map/camera/camera_controller.h"
#include "map/camera/ui_focus_tools.h"
#include "map/global_grid.h"
#include "map/input/choose_target.h"
#include "map/messages.h"
#include "platform/app/clock.h"
#include "platform/draw/camera.h"
#include "platform/scene/node.h"
#include "sprites/creatures/character_sprite.h"
#include "sprites/data/character_sprite_data.h"
#include "sprites/handles/handle_proxy.h"
#include "sprites/sprite_proxy.h"
#include "tests/support/archive.h"
#include "tests/support/interface.h"
#include "tests/support/tables.h"

namespace fern {
namespace {

using testing::ElementsAre;

constexpr int kSquirrel = 901;

// Creatures on an empty stretch of world, picked by a finger through the map's picking machine.
class Picking : public InterfaceTest {
 protected:
  Picking() {
    SetRows("table_sprite", "id,Type,ImageType,Direction\n901,524288,1,4");
    // The find test asks for this row in two ways: by its id 901 and by its CreatureType 1048576.
    SetRows("table_creature", "id,CreatureType,Res\n901,1048576,creature_squirrel");
    LoadTableCaches();
    LoadPlayer();
    GameServer::GetInstance().SetHandle(Make<HandleProxy>());
    GameServer::GetInstance().SetSpriteFeature(registry);

    const Ref<platform::Node> eye = platform::Node::Create("Main");
    eye->SetTag("MainCamera");
    eye->SetPosition({0, 0, -10});
    camera = eye->AddComponent<platform::Camera>();
    controller = Make<CameraController>();
    // The wide zone leaves room for the pans and edge scrolls below, so a camera that stands still
    // has stopped by itself and not at the zone's end.
    controller->SetZoneSize({-20, -20}, {20, 20});
    picking = Make<ChooseTarget>(controller);

    picking->AddChooseSpriteListener({this, [this](int id) { story.push_back(Format("hold {0}", id)); }});
    picking->AddChooseSpriteReleaseListener({this, [this](int id) { story.push_back(Format("let go {0}", id)); }});
    picking->AddChooseSpriteMoveToPosListener(
        {this, [this](Cell, Vec3, int id) { story.push_back(Format("send {0}", id)); }});
    // Drags may be reported many times while a sprite is carried. Repeats directly after one
    // another are folded into one line, so the expected story does not depend on the number of
    // ticks.
    picking->AddChooseDragMoveListener({this, [this](Cell, Vec3, Vec2, int id) {
                                          if (story.empty() || story.back() != Format("drag {0}", id)) {
                                            story.push_back(Format("drag {0}", id));
                                          }
                                        }});
    picking->AddChooseDragEndListener(
        {this, [this](Cell, Cell, Vec3, int id) { story.push_back(Format("drop {0}", id)); }});
    picking->AddTouchedMapCellListener({this, [this](Cell, platform::Node*) { story.push_back("ground"); }});
  }

  // Every creature is placed at cell (0, 0). That does no harm here, because a test names the
  // touched node itself instead of having it found from the screen position.
  Ptr<CharacterSprite> Add() {
    const auto record = Make<CharacterSpriteData>();
    record->SetDataValue(kSquirrel, GlobalGrid::ConvertCellToWorld({0, 0}), true);
    return registry->AddNewSprite(record, true).Cast<CharacterSprite>();
  }

  // The pointer is not owning, so it is good only while the sprite's scene object lives. The tests
  // ask for it again at each gesture instead of keeping it.
  static platform::Node* NodeOf(const Ptr<CharacterSprite>& sprite) { return sprite->SpriteSceneObject().Get(); }

  // The clock moves on by a thirtieth of a second before the updates. Picking runs ahead of the
  // camera controller, so what it asks of the camera can take effect in the same tick.
  void Tick(int count = 1) {
    for (int tick = 0; tick < count; ++tick) {
      platform::Clock::Advance(1.0 / 30);
      platform::Clock::BeginFrame();
      picking->Update();
      controller->Update();
    }
  }

  // A press and a release on the same spot, with the ticks that come between.
  void TapOn(platform::Node* touched, Vec2 at = {900, 500}) {
    // The tick after the press matters: a sprite is taken up in an update and not in the press
    // itself, so without it the click would arrive before the hold.
    picking->OnGestureDown(touched, at);
    Tick();
    picking->OnGestureUp(touched, at);
    picking->OnGestureClick(touched, at);
    Tick();
  }

  Vec2 CameraAt() const { return Vec2(camera->GetNode().Position()); }

  Ptr<SpriteProxy> registry = Make<SpriteProxy>();
  Ref<platform::Camera> camera;
  Ptr<CameraController> controller;
  Ptr<ChooseTarget> picking;
  std::vector<std::string> story;
};

// The order differs between the two taps. On the first the hold comes before the click's
// \"ground\"; on the second the click is reported first and the release follows.
TEST_F(Picking, ATapTakesASpriteUpAndASecondTapLetsItGo) {
  const auto squirrel = Add();
  const int id = squirrel->SpriteID();
  Tick();
  TapOn(NodeOf(squirrel));
  EXPECT_THAT(story, ElementsAre(Format("hold {0}", id), "ground"));
  TapOn(NodeOf(squirrel));
  EXPECT_THAT(story, ElementsAre(Format("hold {0}", id), "ground", "ground", Format("let go {0}", id)));
}

TEST_F(Picking, PressingAnotherSpriteSwapsTheHeldOne) {
  const auto first = Add();
  const auto second = Add();
  Tick();
  TapOn(NodeOf(first));
  // The first sprite's hold is dropped from the story, so what remains starts with the second
  // press.
  story.clear();
  TapOn(NodeOf(second));
  Tick(3);
  // The press lets the first go; the next tick takes the second up, before the click lands.
  EXPECT_THAT(story,
              ElementsAre(Format("let go {0}", first->SpriteID()), Format("hold {0}", second->SpriteID()), "ground"));
}

TEST_F(Picking, ATapOnTheGroundSendsAHeldCreatureThere) {
  const auto squirrel = Add();
  Tick();
  TapOn(NodeOf(squirrel));
  story.clear();
  // A null node stands for bare ground. The held creature is sent there before the touch itself is
  // reported, and it is let go after both.
  TapOn(nullptr, {300, 300});
  Tick();
  const int id = squirrel->SpriteID();
  EXPECT_THAT(story, ElementsAre(Format("send {0}", id), "ground", Format("let go {0}", id)));
}

TEST_F(Picking, ADragFromASpriteCarriesItAndTheDropLetsItGo) {
  const auto squirrel = Add();
  const int id = squirrel->SpriteID();
  Tick();
  picking->OnGestureDown(NodeOf(squirrel), {900, 500});
  Tick();
  // Five steps of 30 pixels carry the finger from 900 to 1050, where it is lifted. The story still
  // has a single drag line, as the listener folds repeats.
  for (int step = 1; step <= 5; ++step) {
    picking->OnGestureDrag(NodeOf(squirrel), {900.0f + step * 30, 500}, {30, 0});
    Tick();
  }
  picking->OnGestureUp(NodeOf(squirrel), {1050, 500});
  picking->OnGestureDragEnd(NodeOf(squirrel), {1050, 500});
  Tick();
  EXPECT_THAT(story, ElementsAre(Format("hold {0}", id), Format("drag {0}", id), Format("drop {0}", id),
                                 Format("let go {0}", id)));
  EXPECT_EQ(CameraAt(), Vec2(0, 0)) << "carrying is no panning";
}

TEST_F(Picking, DraggingTheGroundPansAndKeepsTheSpriteHeld) {
  const auto squirrel = Add();
  Tick();
  TapOn(NodeOf(squirrel));
  story.clear();
  // The sprite was taken up by the tap before this, and the drag starts on the ground. An empty
  // story means that it was neither carried nor let go while the camera moved.
  picking->OnGestureDown(nullptr, {500, 500});
  picking->OnGestureDrag(nullptr, {400, 500}, {-100, 0});
  Tick();
  EXPECT_GT(CameraAt().x, 0.5f);
  EXPECT_THAT(story, ElementsAre());
}

// Both passes end the carrying without the finger being lifted, so no drop is reported, just the
// release. The edge scrolling must end with it, or the map would run on with nothing held.
TEST_F(Picking, ASpriteThatGoesOrIsLetGoInTheMiddleOfADragStopsTheEdgeScrolling) {
  for (const bool dies : {true, false}) {
    SCOPED_TRACE(dies ? "it dies" : "the tutorial lets it go");
    const auto squirrel = Add();
    const int id = squirrel->SpriteID();
    Tick();
    story.clear();
    // The first pass leaves the camera scrolled to the left, so the second compares with where it
    // starts and not with zero.
    const Vec2 start = CameraAt();
    picking->OnGestureDown(NodeOf(squirrel), {900, 500});
    Tick();
    picking->OnGestureDrag(NodeOf(squirrel), {10, 500}, {-30, 0});
    Tick(2);
    EXPECT_LT(CameraAt().x, start.x) << "the finger holds it at the left edge";

    if (dies) {
      registry->RemoveSprite(id, false);
    } else {
      Notify(MSG_CHOOSETARGET_TRY_RELEASE_TARGET);
    }
    // These ticks let the release take effect; after them the position has to stay exactly the
    // same for five more.
    Tick(3);
    EXPECT_THAT(story, ElementsAre(Format("hold {0}", id), Format("drag {0}", id), Format("let go {0}", id)));
    const float stopped = CameraAt().x;
    Tick(5);
    EXPECT_EQ(CameraAt().x, stopped);
    // In the second pass the sprite was let go but still lives, so it is removed here before the
    // test ends.
    if (!dies) registry->RemoveSprite(id, false);
    Tick();
  }
}

// Not even \"ground\" is reported, so a touch on a node with the HUD tag is dropped altogether and
// does not fall through to the map.
TEST_F(Picking, TheMapsWidgetsAreNotPicked) {
  const Ref<platform::Node> widget = platform::Node::Create("Arrow");
  widget->SetTag(GameConstants::GAMEOBJECT_TAG_HUD);
  TapOn(widget.Get());
  EXPECT_THAT(story, ElementsAre());
}

TEST_F(Picking, AFindButtonPointsAtASpriteThatFits) {
  const auto squirrel = Add();
  std::vector<int> focused;
  AddEventListener(MSG_CAMERA_FOCUS_SPRITE, {this, [&focused](int id, bool, bool) { focused.push_back(id); }});
  // Nothing calls this object directly, but it has to stay alive for the whole test, as it is what
  // answers MSG_FOCUS_GUIDE.
  const Ptr<UIFocusTools> tools = Make<UIFocusTools>(nullptr);
  std::vector<bool> answers;
  const Action<bool> hear{this, [&answers](bool found) { answers.push_back(found); }};

  // The answers come in the order of the calls. The squirrel fits by id and by type with \"-1\";
  // id 902 has no sprite, \"3&4\" rules the squirrel out, and kinds 4 and 6 find nothing. A failed
  // search must not move the camera, so there are two focus messages for six requests.
  Notify(MSG_FOCUS_GUIDE, 1, kSquirrel, std::string(), hear);
  Notify(MSG_FOCUS_GUIDE, 2, 1048576, std::string("-1"), hear);
  Notify(MSG_FOCUS_GUIDE, 1, 902, std::string(), hear);
  Notify(MSG_FOCUS_GUIDE, 2, 1048576, std::string("3&4"), hear);
  Notify(MSG_FOCUS_GUIDE, 4, 0, std::string(), hear);
  Notify(MSG_FOCUS_GUIDE, 6, 0, std::string(), hear);
  EXPECT_THAT(answers, ElementsAre(true, true, false, false, false, false));
  EXPECT_THAT(focused, ElementsAre(squirrel->SpriteID(), squirrel->SpriteID()));
}

}  // namespace
}  // namespace fern
