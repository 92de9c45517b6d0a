#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "platform/scene/node.h"

namespace fern::platform {

// The engine alone on a manual clock, with a full-screen canvas and a finger. Any logged error fails the test.
class WidgetStage : public testing::Test {
 protected:
  WidgetStage();
  ~WidgetStage() override;

  // Puts nodes, written as in a template, on the canvas. Gives the screen-sized node that holds them.
  Ref<Node> Show(std::string_view nodesXml);
  Node& Named(std::string_view name) const;
  template <class T>
  T& Get(std::string_view name) const {
    return *Named(name).GetComponent<T>();
  }
  // A node's rect on the screen, rounded to whole pixels.
  Rect OnScreen(std::string_view name) const;

  static void Frames(int count);
  static void Tap(Vec2 position);
  void Tap(std::string_view name) const { Tap(OnScreen(name).Center()); }
  // Takes ten frames, and rests before the finger lifts unless it is a fling.
  static void Drag(Vec2 from, Vec2 to, bool fling = false);

  Ref<Node> canvas;
};

}  // namespace fern::platform
