/*
 * Checks that the loading background covers the root at its own proportions, that the logo is
 * scaled by the same factor, and that both follow a later change of the root's size.
 */
#include <gtest/gtest.h>

#include "core/views/ui_loading_bg_fit_screen.h"
#include "platform/scene/scene.h"
#include "platform/widgets/rect_layout.h"

namespace fern {
namespace {

using namespace platform;

Ref<RectLayout> MakeRect(std::string_view name, Vec2 size) {
  const Ref<RectLayout> rect = Node::Create(name)->AddComponent<RectLayout>();
  rect->SetSize(size);
  return rect;
}

TEST(UILoadingBGFitScreen, CoversTheRootAndRefitsWhenItChanges) {
  // Never handed to the component, which has to find it in the scene.
  const Ref<RectLayout> root = MakeRect("UIRoot", {1000, 2000});
  const auto fit = Node::Create("Loading")->AddComponent<UILoadingBGFitScreen>();
  fit->background = MakeRect("Background", {1000, 1000});
  fit->logo = MakeRect("Logo", {500, 200});
  Scene::Update();
  // The larger ratio wins: 1000/1000 against 2000/1000 gives 2.
  EXPECT_EQ(fit->background->Size(), Vec2(2000, 2000));
  EXPECT_EQ(fit->logo->Size(), Vec2(1000, 400));

  root->SetSize({500, 250});
  Scene::Update();
  // Now 500/1000 beats 250/1000, so the factor is 0.5, taken from the original sizes.
  EXPECT_EQ(fit->background->Size(), Vec2(500, 500));
  EXPECT_EQ(fit->logo->Size(), Vec2(250, 100));
}

}  // namespace
}  // namespace fern
