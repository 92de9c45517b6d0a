#include <gtest/gtest.h>

#include <cstdlib>

#include "base/format.h"
#include "platform/draw/atlas.h"
#include "platform/draw/camera.h"
#include "platform/draw/grid.h"
#include "platform/draw/line_renderer.h"
#include "platform/draw/particle_system.h"
#include "platform/draw/picture.h"
#include "platform/draw/register_drawing.h"
#include "platform/draw/sprite_renderer.h"
#include "platform/draw/tile_map.h"
#include "platform/draw/window.h"
#include "platform/scene/node.h"
#include "platform/skeleton/skeleton_data.h"
#include "platform/skeleton/skeleton_renderer.h"
#include "platform/text/world_text.h"

namespace fern::platform {
namespace {

template <class T>
Ref<T> Put(Vec2 position, int order = 0, const Ref<Node>& parent = nullptr) {
  const Ref<Node> node = Node::Create("Thing", parent);
  node->SetPosition(Vec3(position, 0));
  const Ref<T> component = node->AddComponent<T>();
  component->sortingOrder = order;
  return component;
}

Ref<SpriteRenderer> PutDot(const char* name, Vec2 position, int order = 0, const Ref<Node>& parent = nullptr) {
  const Ref<SpriteRenderer> sprite = Put<SpriteRenderer>(position, order, parent);
  sprite->SetPicture(Picture::FromBitmap(name, Bitmap(4, 4)));
  return sprite;
}

TEST(DrawingTest, SortsByLayerOrderAndHeightKeepsGroupsTogetherAndCulls) {
  SortingLayers::Define({"Default", "Top"});
  const Ref<Camera> camera = Node::Create("Camera")->AddComponent<Camera>();
  const auto drawn = [&] {
    DrawList list;
    camera->Draw(list, {1920, 1080});
    std::string names;
    for (const DrawList::Command& command : list.Commands()) names += command.picture->Name();
    return names;
  };
  PutDot("e", {0, 4}, -9)->SetSortingLayerName("Top");
  PutDot("d", {0, 3}, 1);
  PutDot("c", {0, -1});
  PutDot("a", {0, 2});
  PutDot("b", {0, -3}, 50, &Put<SortingGroup>({0, 0})->GetNode());
  const Ref<SpriteRenderer> stray = PutDot("x", {50, 3});
  EXPECT_EQ(drawn(), "abcde");
  stray->GetNode().SetPosition({0, 3, 0});
  EXPECT_EQ(drawn(), "xabcde");
}

void PutIsland() {
  const Ref<Node> island = Node::Create("Island");
  island->AddComponent<Grid>()->cellSize = {1.93f, 1.11f, 1};
  const Ref<TileMap> cliffs = Put<TileMap>({0, 0}, -2, island);
  const Ref<TileMap> ground = Put<TileMap>({0, 0}, -1, island);
  const Ptr<Atlas> atlas = Atlas::Find("tileatlas_home");
  for (const Cell cell : RectInt{-3, -3, 7, 7}) {
    const char* kind = cell.x == 3 ? "water" : cell.y == 3 ? "infected" : cell.y == 2 ? "dead" : "grass";
    const int variants = cell.x < 3 && cell.y < 2 ? 6 : 2;
    ground->SetTile({cell, 0},
                    atlas->GetPicture(Format("tile_{0}_{1}", kind, (cell.x * 5 + cell.y + 60) % variants + 1)));
    cliffs->SetTile({cell, 0}, atlas->GetPicture("tile_cliff"));
  }
}

void PutFigures() {
  const Ptr<Material> grey = Make<Material>();
  grey->SetFloat("_saturability", 0);
  float x = -3.86f;
  for (const char* clip : {"idle", "work", "sleep", "walk", "cheer"}) {
    const Ref<SkeletonRenderer> figure = Put<SkeletonRenderer>({x, -0.55f});
    figure->SetData(SkeletonData::Find("creature_squirrel_SkeletonData"));
    figure->GetSkeleton().SetAnimation(clip, true);
    figure->GetSkeleton().Advance(0.5f);
    if (x > 3) figure->material = grey;
    Put<SpriteRenderer>({x / 2 + 2, 2.7f + x / 9})->SetPicture(Picture::Find("cloud_1"));
    x += 1.93f;
  }
  const Ref<ParticleSystem> sparks = Put<ParticleSystem>({-2, 1.5f}, 1);
  sparks->picture = Picture::Find("particle_star");
  sparks->burst = 14;
  sparks->speed = {1, 3};
  sparks->startDelay = -0.5f;
  Put<LineRenderer>({5, 3}, 1)->positions = {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {3, 1, 0}};
}

// Set FERN_SCREENSHOT to a file name to look at the result.
TEST(DrawingTest, DrawsAnIslandWithFiguresAndTextWithoutADisplay) {
  RegisterDrawing();
  Node::Create("Camera")->AddComponent<Camera>();
  PutIsland();
  PutFigures();
  const Ref<WorldText> text = Put<WorldText>({0, -4.3f}, 2);
  text->SetText(
      "Fernhollow, <i>jolly</i> <#ffd54a>合成花园</color> <u>Ågy</u> <sprite=\"EmojiOne\" index=0>"
      "<sprite=\"SpriteAsset_Number\" index=9>");
  text->EditStyle().size = 70;
  text->underlay = {Color::FromBytes(107, 63, 29), {0, 0}, 1};

  const Bitmap shot = Window({"", 1280, 720, true}).Capture();
  if (const char* path = std::getenv("FERN_SCREENSHOT")) shot.SavePng(path);
  const uint8_t* sky = shot.At(5, 5);
  const uint8_t* grass = shot.At(640, 530);
  EXPECT_GT(sky[2], sky[1]);
  EXPECT_GT(grass[1], grass[2] + 60);
}

// The window's size and place are kept as a setting from one start to the next; a damaged setting is not one.
TEST(WindowPlacementTest, ReadsBackWhatItWroteAndRefusesDamagedSettings) {
  const Window::Placement placement{-40, 24, 1024, 640, true};
  EXPECT_EQ(Window::Placement::FromText(placement.ToText()), placement);
  EXPECT_EQ(Window::Placement::FromText("10,20,1280,720,0"), (Window::Placement{10, 20, 1280, 720, false}));
  for (const char* damaged : {"", "10,20,1280,720", "10,20,1280,720,0,3", "10,20,0,720,0", "10,20,1280,-1,0",
                              "10,20,1280,720,2", "a,20,1280,720,0", "10,,1280,720,0"}) {
    EXPECT_FALSE(Window::Placement::FromText(damaged)) << damaged;
  }
}

// On a small display the window first opens below the smallest size that the screens are laid out for; left at that
// size, it comes back at it and where it was, not grown and pushed off the middle.
TEST(WindowPlacementTest, AWindowLeftAtItsFirstSizeOnASmallDisplayComesBackAsItWas) {
  Window window({"", 922, 519, true});
  const Window::Placement left{51, 61, 922, 519, false};
  window.Place(left);
  EXPECT_EQ(window.GetPlacement(), left);
}

// Where 1280 x 720 fits with room round it the window opens at that size in the middle of the work area; on a smaller
// display it takes the whole work area, no wider or narrower than the screens lay out for, so no bare desktop shows.
TEST(WindowPlacementTest, TheFirstPlacementFitsTheWorkArea) {
  using P = Window::Placement;
  const struct {
    P workArea;
    P first;
  } cases[] = {
      {{0, 0, 1920, 1080, false}, {320, 180, 1280, 720, false}},
      {{0, 0, 1440, 900, false}, {80, 90, 1280, 720, false}},
      {{0, 0, 1280, 720, false}, {0, 0, 1280, 720, false}},
      {{0, 0, 1024, 640, false}, {0, 0, 1024, 640, false}},
      {{0, 0, 1024, 768, false}, {0, 0, 1024, 768, false}},
      {{0, 32, 1366, 736, false}, {0, 32, 1366, 736, false}},        // below a panel
      {{1920, 0, 1280, 1024, false}, {1920, 32, 1280, 960, false}},  // 5:4, on a second display: 4:3
      {{0, 0, 2560, 600, false}, {580, 0, 1400, 600, false}},        // wider than 21:9
  };
  for (const auto& [workArea, first] : cases) {
    EXPECT_EQ(Window::FirstPlacement(workArea), first) << workArea.ToText();
  }
}

}  // namespace
}  // namespace fern::platform
