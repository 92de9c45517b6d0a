/*
 * Drives the renovation scene's touch handling by calling its gesture methods directly with nodes,
 * and collects what goes out on the message bus as strings to compare. One started game and one
 * sprite serve three parts in turn: the behaviour that turns gestures into messages, the router in
 * front of it, and the message center that passes on new task cards. Each part is released before
 * the next is built, while `heard` and `taps` live on through the first two.
 */
#include <gtest/gtest.h>

#include <vector>

#include "base/format.h"
#include "core/bus/subscriptions.h"
#include "core/game_server.h"
#include "homeland/messages.h"
#include "homeland/renovation/renovation_user_behaviour.h"
#include "homeland/renovation/sprites/renovation_biology_sprite.h"
#include "platform/scene/node.h"
#include "playtest/playtest.h"
#include "sprites/renovation/sprite_helper_proxy.h"
#include "sprites/sprite_tag.h"

namespace fern {
namespace {

TEST(RenovationTouches, TapsOnASpriteOfTheSceneBecomeItsMessagesWhileGesturesAreOn) {
  Playtest game;
  game.Start();
  const Ptr<SpriteHelperProxy> sprites = Make<SpriteHelperProxy>();
  GameServer::GetInstance().SetSpriteHelper(sprites);
  auto record = Make<RenovationBiologyData>();
  record->ID = 3401;
  auto bramble = Make<RenovationBiologySprite>();
  // The last argument marks the sprite as part of the scene being loaded, so it starts out living
  // instead of being born first.
  bramble->Init(7, 1, record, true);
  sprites->AddSprite(bramble);
  const Ref<platform::Node> body = platform::Node::Create("SpriteID7SpriteType1");
  // The same id as in the sprite's Init, 7, which is the number the messages are expected to
  // carry.
  body->AddComponent<SpriteTag>()->id = 7;
  // The arm has no tag of its own, so a tap on it can give 7 only by way of its parent.
  const Ref<platform::Node> arm = platform::Node::Create("arm", body);
  const Ref<platform::Node> widget = platform::Node::Create("mark");
  widget->SetTag("HUD");

  RenovationUserBehaviour behaviour;
  std::vector<std::string> heard;
  Subscriptions taps;
  taps.Add(MSG_RENOVATION_USER_BEHAVIOUR_CLICK,
           {&behaviour, [&](int id, Vec2) { heard.push_back(Format("tap {0}", id)); }});
  taps.Add(MSG_RENOVATION_USER_BEHAVIOUR_DOUBLECLICK,
           {&behaviour, [&](int id, Vec2) { heard.push_back(Format("double {0}", id)); }});
  taps.Add(MSG_RENOVATION_USER_BEHAVIOUR_LONGPRESS,
           {&behaviour, [&](int id, Vec2) { heard.push_back(Format("long {0}", id)); }});
  behaviour.OnGestureClick(arm.Get(), {10, 10});
  behaviour.OnGestureDoubleClick(body.Get(), {10, 10});
  behaviour.OnGestureLongPress(arm.Get(), {10, 10});
  behaviour.OnGestureClick(widget.Get(), {10, 10});
  behaviour.OnGestureClick(nullptr, {10, 10});
  EXPECT_EQ(heard, (std::vector<std::string>{"tap 7", "double 7", "long 7"})) << "a widget or nothing sends nothing";

  Notify(MSG_RENOVATION_GESTURE_ENABLE, false);  // as a story begins
  behaviour.OnGestureClick(arm.Get(), {10, 10});
  // Still the three entries from before: the tap made while gestures were off added none.
  EXPECT_EQ(heard.size(), 3u);
  Notify(MSG_RENOVATION_GESTURE_ENABLE, true);
  behaviour.OnGestureClick(arm.Get(), {10, 10});
  // The last entry was "long 7", so "tap 7" here shows that a new message went out.
  EXPECT_EQ(heard.back(), "tap 7");
  behaviour.Release();

  // The router passes taps to its own behaviour; without a camera, pinches and drags move nothing.
  RenovationGesture gesture(nullptr);
  taps.Add(MSG_RENOVATION_USER_BEHAVIOUR_CLICK,
           {&gesture, [&](int id, Vec2) { heard.push_back(Format("routed {0}", id)); }});
  // These four calls have no expectation of their own; they must simply return with a null camera.
  gesture.OnGestureBeginPinch(100);
  gesture.OnGesturePinch(120);
  gesture.OnGestureEndPinch(120);
  gesture.OnGestureDrag(arm.Get(), {10, 10}, {5, 0});
  gesture.OnGestureClick(arm.Get(), {10, 10});
  EXPECT_EQ(heard.back(), "routed 7");
  gesture.Release();

  RenovationMsgCenter center;
  std::vector<int> cards;
  center.AddStoryCreateNewRenovationTask({&center, [&](int task) { cards.push_back(task); }});
  Notify(MSG_TASK_NOTIFY_SHOWNEWRENOVATIONTASKCARD, 340101);
  center.Release();
  // Sent after Release, so 340102 must not join the list.
  Notify(MSG_TASK_NOTIFY_SHOWNEWRENOVATIONTASKCARD, 340102);
  EXPECT_EQ(cards, std::vector<int>{340101});
}

}  // namespace
}  // namespace fern
