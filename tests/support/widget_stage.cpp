/*
 * Builds a bare scene from inline templates and drives it by stepping frames by hand. The
 * constructor sets the clock, installs the engine and makes the canvas, under which Show hangs a
 * test's nodes and the lookups search by name. Tap and Drag feed the input and step the frames
 * themselves.
 */
#include "tests/support/widget_stage.h"

#include <glm/common.hpp>

#include "base/format.h"
#include "base/numbers.h"
#include "platform/app/application.h"
#include "platform/app/clock.h"
#include "platform/app/log.h"
#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/scene/scene.h"
#include "platform/scene/template_library.h"
#include "platform/widgets/rect_layout.h"

namespace fern::platform {
namespace {

Ref<Node> Instantiate(std::string_view xml, const Ref<Node>& parent) {
  TemplateLibrary library;
  library.AddFile("test.xml", xml);
  return library.Build(library.TemplateNames().front())->Clone(parent);
}

}  // namespace

WidgetStage::WidgetStage() {
  Clock::UseManual(0);
  InstallEngine();
  Log::OnEntry().Add([](const LogEntry& entry) { EXPECT_FALSE(entry.IsError()) << entry.message; });
  // The culling mask 32 is 1 << 5, the bit of layer 5, which the template names.
  canvas = Instantiate(R"(
    <template name="Stage" layer="5">
      <node name="Eye"><Camera orthographicSize="5.4" depth="1" cullingMask="32"/></node>
      <node name="Canvas"><Canvas camera="Eye"/></node>
    </template>)",
                       nullptr)
               ->Find("Canvas");
}

WidgetStage::~WidgetStage() {
  Scene::Clear();
  Frames(1);
}

Ref<Node> WidgetStage::Show(std::string_view nodesXml) {
  const Ref<Node> page =
      Instantiate(Format(R"(<template name="Page" anchor="stretch">{0}</template>)", nodesXml), canvas);
  Frames(1);
  return page;
}

// The name must be on the canvas already, since the result is dereferenced unchecked.
Node& WidgetStage::Named(std::string_view name) const { return *canvas->FindDescendant(name); }

Rect WidgetStage::OnScreen(std::string_view name) const {
  const RectLayout& rect = Get<RectLayout>(name);
  // Each corner is rounded, not the size: 10.4 to 20.6 becomes 10 to 21, so 11 wide.
  return Rect::FromCorners(glm::round(rect.LocalToScreen(rect.LocalRect().Min())),
                           glm::round(rect.LocalToScreen(rect.LocalRect().Max())));
}

void WidgetStage::Frames(int count) {
  for (int i = 0; i < count; ++i) Application::Step();
}

void WidgetStage::Tap(Vec2 position) {
  Input::Press(position);
  Input::Release();
  Frames(2);
}

void WidgetStage::Drag(Vec2 from, Vec2 to, bool fling) {
  constexpr int kSteps = 10;
  Input::Press(from);
  for (int step = 1; step <= kSteps; ++step) {
    Frames(1);
    // Steps run from 1, as the press already stands at the start: a tenth of the way first,
    // exactly the end last. The cast keeps 1 / 10 from becoming 0.
    Input::Move(Lerp(from, to, static_cast<float>(step) / kSteps));
  }
  Frames(fling ? 1 : kSteps);
  Input::Release();
  Frames(1);
}

}  // namespace fern::platform
