#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "ui/core/ui_base_view.h"
#include "ui/core/ui_manager.h"

namespace fern {

class GameControl;

// The interface with its views, the tables and the English texts, but no game behind it.
class InterfaceTest : public testing::Test, public Object {
 protected:
  enum class Views { All, None };

  explicit InterfaceTest(Views registered = Views::All);

  // Makes a bare game state current. Once a test.
  void EnterState(int id);
  // Runs frames of 1/30 s; at least one.
  void Wait(float seconds = 0);
  // With a finger, in the middle of a view's part or at a point of the screen. Both take two frames.
  void Tap(std::string_view view, std::string_view path);
  void TapAt(Vec2 screenPoint);

  UIBaseView& View(std::string_view name) const { return *views.GetPanelView(name); }
  std::string TextOf(std::string_view view, std::string_view path) const;

  UIManager& views;

 private:
  Ptr<GameControl> control;
};

}  // namespace fern
