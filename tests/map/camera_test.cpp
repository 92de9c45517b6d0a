/*
 * Checks how a CameraController moves and scales the main camera for pans, pinches, edge drags and
 * focuses. Gestures are fed straight to the controller, Ticks lets frames pass and updates it, and
 * the results are read from the camera's position and orthographicSize. Distances are given in
 * pixels and compared in world units through kPixelsPerUnit, which holds for a camera of size 5 on
 * a screen 1080 pixels high.
 */
#include <gmock/gmock.h>

#include "config/table_datas.h"
#include "core/bus/subscriptions.h"
#include "core/game_constants.h"
#include "map/camera/camera_controller.h"
#include "map/messages.h"
#include "platform/draw/camera.h"
#include "platform/draw/screen.h"
#include "platform/scene/node.h"
#include "tests/support/widget_stage.h"

namespace fern {
namespace {

// A camera of size 5 shows 10 units in 1080 pixels: 108 pixels a unit.
constexpr float kPixelsPerUnit = 108;

class MapCamera : public platform::WidgetStage {
 protected:
  // The controller is handed no camera; the checks read its work from this one, which carries the
  // MainCamera tag. The zone of -5 to 5 is what the pan tests below measure against.
  MapCamera() {
    TableDatas::LoadCsv("table_baseconfig", "id,Parameter1,Parameter2\n534,,8\n535,,2\n");
    const Ref<platform::Node> node = platform::Node::Create("Main");
    node->SetTag("MainCamera");
    node->SetPosition({0, 0, -10});
    camera = node->AddComponent<platform::Camera>();
    camera->orthographicSize = 5;
    controller = Make<CameraController>();
    controller->SetZoneSize({-5, -5}, {5, 5});
  }

  Vec2 At() const { return Vec2(camera->GetNode().Position()); }
  // The controller is updated by hand after every frame, so a test that calls no Ticks sees just
  // the immediate effect of a gesture.
  void Ticks(int count) {
    for (int tick = 0; tick < count; ++tick) {
      Frames(1);
      controller->Update();
    }
  }

  Ref<platform::Camera> camera;
  Ptr<CameraController> controller;
};

// Dragging 50 units to the left moves the camera right, far past the zone's edge at 5, and it is
// held at 5 + 3 = 8. The ticks then bring it back to exactly 5. With the second argument false
// there is no overshoot, so the upward drag ends at -5 at once.
TEST_F(MapCamera, APanStopsThreeUnitsPastTheMapAndSpringsBack) {
  controller->EmptyDrag({-50 * kPixelsPerUnit, 0}, true);
  EXPECT_NEAR(At().x, 8, 1e-3f);
  EXPECT_EQ(camera->GetNode().Position().z, -10);
  Ticks(60);
  EXPECT_EQ(At(), Vec2(5, 0)) << "it snaps once close";

  controller->EmptyDrag({0, 50 * kPixelsPerUnit}, false);
  EXPECT_NEAR(At().y, -5, 1e-3f) << "without bounce the extents hold";
}

// The first glide step is three quarters of the 100 pixel drag, and the next ones shrink by the
// same factor. Endless steps would sum to 300 pixels; those longer than 2 give about 293, and the
// tolerance of 0.05 units leaves 5.4 pixels of room.
TEST_F(MapCamera, AQuickPanGlidesOnAndSlowsButNotOnceTheFingerRested) {
  controller->EmptyDrag({-100, 0}, true);
  controller->EmptyDrag({0, 0}, true);
  const float afterPan = At().x;
  Ticks(1);
  EXPECT_NEAR(At().x - afterPan, 75 / kPixelsPerUnit, 1e-3f);
  Ticks(40);
  const float stopped = At().x;
  // 75 + 56.25 + ... while the steps are longer than 2 pixels.
  EXPECT_NEAR(stopped - afterPan, 298.0f / kPixelsPerUnit, 0.05f);
  Ticks(5);
  EXPECT_EQ(At().x, stopped);

  // A finger that stops before it lifts lets the map stand where it let go.
  controller->EmptyDrag({-100, 0}, true);
  // The twelve ticks between the two drags are the sole difference from the quick pan above. The
  // map stands near 4.6 here, still inside the zone's edge at 5, so no spring back disturbs the
  // comparison.
  Ticks(12);
  const float held = At().x;
  controller->EmptyDrag({0, 0}, true);
  Ticks(10);
  EXPECT_EQ(At().x, held);
}

TEST_F(MapCamera, PinchingScalesBetweenTheLimits) {
  // The sizes follow 5 × (2 - distance / 200): 300 gives 2.5 and 100 gives 7.5. A distance of 20
  // would give 9.5 and is cut to 8, and 500 would give -2.5 and is raised to 2.
  const std::pair<float, float> cases[] = {{300, 2.5f}, {100, 7.5f}, {20, 8}, {500, 2}};
  for (const auto& [distance, size] : cases) {
    // The size is put back before BeginPinch so that no case starts from the result of the one
    // before.
    camera->orthographicSize = 5;
    controller->BeginPinch(200);
    controller->Pinch(distance);
    EXPECT_FLOAT_EQ(camera->orthographicSize, size) << distance;
  }
  controller->EndPinch();
  controller->Pinch(300);
  EXPECT_FLOAT_EQ(camera->orthographicSize, 2) << "no pinch, no zoom";
}

TEST_F(MapCamera, ADraggedSpriteAtAnEdgeScrollsUntilTheDragEnds) {
  // The finger is 10 pixels from the left edge, and the map scrolls 20 pixels a tick without
  // further drag events: 60 pixels, or about 0.56 units, after three ticks.
  controller->OnGestureDrag({10, 540}, {0, 0});
  Ticks(3);
  EXPECT_NEAR(At().x, -3 * 20 / kPixelsPerUnit, 1e-3f);
  controller->OnGestureDrag({10, 540}, {5, 0});  // leaving the edge
  Ticks(1);
  EXPECT_NEAR(At().x, -3 * 20 / kPixelsPerUnit, 1e-3f);
  controller->OnGestureDragEnd();
  Ticks(3);
  EXPECT_NEAR(At().x, -3 * 20 / kPixelsPerUnit, 1e-3f);
}

TEST_F(MapCamera, AFocusMovesZoomsAndComesBack) {
  Subscriptions subscriptions;
  Ptr<Object> owner = Make<Object>();
  int backs = 0;
  subscriptions.Add(MSG_CAMERA_FROM_FOCUS_BACK_2_NORMAL, {owner.Get(), [&backs] { ++backs; }});

  // The pan and the second focus arrive while the first focus is under way and must leave no
  // trace: the camera ends at (3, 2), back at size 5, with one message for the return.
  controller->FocusOn(Vec3(3, 2, 0), true);
  controller->EmptyDrag({500, 500}, true);
  controller->FocusOn(Vec3(-3, -2, 0), true);
  Ticks(20);
  EXPECT_LT(camera->orthographicSize, 5) << "zoomed in for a moment";
  Ticks(60);
  EXPECT_EQ(At(), Vec2(3, 2)) << "pans and other focuses wait";
  EXPECT_FLOAT_EQ(camera->orthographicSize, 5);
  EXPECT_EQ(backs, 1);
}

TEST_F(MapCamera, ALockedMapRefusesToPan) {
  Subscriptions subscriptions;
  Ptr<Object> owner = Make<Object>();
  int refusals = 0;
  subscriptions.Add(MSG_LOCK_CAMERA, {owner.Get(), [&refusals] { ++refusals; }});
  GameConstants::SetLockMap(true);
  controller->EmptyDrag({-100, 0}, true);
  // The lock is not part of the fixture, so it is lifted here; left on, it would reach the tests
  // that run afterwards.
  GameConstants::SetLockMap(false);
  EXPECT_EQ(At(), Vec2(0, 0));
  EXPECT_EQ(refusals, 1);
}

// Our home's room stands whole in the view at 16:9; on a narrower screen a pan reaches each end of it.
TEST_F(MapCamera, OurHomesPanReachesBothEndsOfTheRoomOnANarrowerScreen) {
  TableDatas::LoadCsv("table_baseconfig",
                      "id,Parameter1,Parameter2,Parameter3,Parameter4\n525,0,0,,\n526,5,,,\n"
                      "527,-0.2,-0.6,0.2,0.6\n534,,8,,\n535,,2,,\n");
  struct Case {
    int width, height;
    float reach;  // how far either way the centre may go
  };
  // The extra reach is the half width lost against 16:9. At 1024 × 768 that is 5 × (1.778 - 1.333)
  // = 2.22, so the centre may go 2.42 either way; the wider 2520 × 1080 keeps 0.2.
  for (const Case& shape :
       {Case{1920, 1080, 0.2f}, Case{2520, 1080, 0.2f}, Case{1280, 720, 0.2f},
        Case{1024, 640, 0.2f + 5 * (16.0f / 9 - 1.6f)}, Case{1024, 768, 0.2f + 5 * (16.0f / 9 - 4.0f / 3)}}) {
    platform::Screen::SetWindowSize(shape.width, shape.height);
    const Ptr<CameraController> room = Make<CameraController>();
    room->SetCameraConfig();
    EXPECT_EQ(camera->orthographicSize, 5);
    // The room is 18 units wide: at the end of each pan the view's edge reaches the room's end, and goes no further.
    room->EmptyDrag({-50 * kPixelsPerUnit, 0}, false);
    EXPECT_NEAR(At().x, shape.reach, 1e-3f) << shape.width << "x" << shape.height;
    EXPECT_GE(At().x + 5 * platform::Screen::Aspect(), 9 - 0.25f) << shape.width << "x" << shape.height;
    room->EmptyDrag({100 * kPixelsPerUnit, 0}, false);
    EXPECT_NEAR(At().x, -shape.reach, 1e-3f) << shape.width << "x" << shape.height;
    room->EmptyDrag({0, -50 * kPixelsPerUnit}, false);
    EXPECT_NEAR(At().y, 0.6f, 1e-3f) << "up and down it keeps to the rows";
  }
  // The window size belongs to the static Screen, not to the fixture, so it is set back for later
  // tests.
  platform::Screen::SetWindowSize(1920, 1080);
}

}  // namespace
}  // namespace fern
