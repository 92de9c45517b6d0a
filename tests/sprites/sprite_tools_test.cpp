/*
 * Drives the two sprite benches and the drawing components that show figures and pictures,
 * checking what ends up in the node tree. The bounds bench lays out cells and measures what each
 * one shows; the mount bench edits mount points by dragging, plays effects and shows figures from
 * the tables. Each fixture creates its bench on a bare interface without views, and the later
 * tests reuse the mount fixture for its scene and main camera. Input, timers and node removal take
 * effect as frames pass, so the Wait() calls between steps are part of each scenario.
 */
#include <gmock/gmock.h>

#include "assets/resource_manager.h"
#include "platform/draw/picture.h"
#include "platform/scene/node.h"
#include "platform/widgets/image.h"
#include "platform/widgets/rect_layout.h"
#include "sprites/tools/sprite_bounds.h"
#include "tests/support/interface.h"
#include "tests/support/tables.h"

namespace fern {
namespace {

using platform::Node;
using platform::RectLayout;
using testing::ElementsAre;

// The bounds bench on its own canvas.
class SpriteBoundsBenchTest : public InterfaceTest {
 protected:
  SpriteBoundsBenchTest() : InterfaceTest(Views::None) {}

  // Lists places in the order of Cells(), so a test checks order and layout together.
  std::vector<Vec2> Places() const {
    std::vector<Vec2> places;
    for (const Ref<SpriteBounds>& cell : bench->Cells()) places.push_back(cell->Rect().AnchoredPosition());
    return places;
  }

  // Member initialisers run after the base constructor, so the bench is created only once
  // InterfaceTest has been constructed.
  Ref<SpriteBoundsController> bench = Node::Create("Bench")->AddComponent<SpriteBoundsController>();
};

TEST_F(SpriteBoundsBenchTest, CellsStandInCentredRowsAndCloseUpWhenOneGoes) {
  bench->Create();
  bench->Create();
  // Columns are fixed at -310, 0 and 310 and fill from the left, so two cells do not centre
  // themselves across. Only the rows are centred: one row lies at 0, two at 155 and -155.
  EXPECT_THAT(Places(), ElementsAre(Vec2(-310, 0), Vec2(0, 0)));
  bench->Create();
  bench->Create();
  EXPECT_THAT(Places(), ElementsAre(Vec2(-310, 155), Vec2(0, 155), Vec2(310, 155), Vec2(-310, -155)));
  // The name marks the cell, so that it can be recognised after it moves from index 1 to index 0.
  bench->Cells()[1]->GetNode().SetName("second");
  bench->Select(0);
  bench->DelSelect();
  // The index stays at 0 and now means the cell that moved up, which is why that cell must also
  // carry the colour checked below.
  EXPECT_EQ(bench->_selectIndex, 0);
  EXPECT_EQ(bench->Cells()[0]->GetNode().Name(), "second");
  EXPECT_THAT(Places(), ElementsAre(Vec2(-310, 0), Vec2(0, 0), Vec2(310, 0)));
  EXPECT_EQ(bench->Cells()[0]->Image().GetColor(), Color::FromBytes(93, 188, 143, 255));
  // With three cells left, 9 is out of range, and deleting must then remove nothing.
  bench->_selectIndex = 9;
  bench->DelSelect();
  EXPECT_EQ(bench->Cells().size(), 3u);
}

TEST_F(SpriteBoundsBenchTest, APictureIsMeasuredAndFittedIntoItsBox) {
  bench->Create();
  SpriteBounds& cell = *bench->Cells()[0];
  cell.LoadTable(20103);
  // The leading 0 is the cell's index, followed by the name of the picture.
  EXPECT_EQ(cell.GetNode().Name(), "0_article_20103");
  cell.ShowTable();
  const Ptr<platform::Picture> picture = ResourceManager::GetInstance().LoadAssets<platform::Picture>("article_20103");
  const SpriteBoundsItem& bounds = cell.dataConfig._spriteMountData.spriteBoundsItem;
  // Sizes are kept as whole numbers with the fraction dropped, while the pivot is compared as it
  // stands.
  EXPECT_EQ(bounds.width, static_cast<int>(picture->Size().x));
  EXPECT_EQ(bounds.hight, static_cast<int>(picture->Size().y));
  EXPECT_EQ(bounds.pivotY, picture->pivot.y);
  // Fitted into the cell's box of 300, keeping its shape.
  const RectLayout& shown = *cell.GetNode().Find("article_20103")->GetComponent<RectLayout>();
  EXPECT_FLOAT_EQ(std::max(shown.Size().x, shown.Size().y), 300);
}

TEST_F(SpriteBoundsBenchTest, AFigureIsMeasuredFromTheSideThatTheBenchShows) {
  bench->Create();
  SpriteBounds& cell = *bench->Cells()[0];
  cell.LoadTable(40101);
  cell.ShowTable();
  EXPECT_TRUE(cell.GetNode().Find("creature_squirrel_front_SkeletonData"));
  EXPECT_GT(cell.dataConfig._spriteMountData.spriteBoundsItem.width, 50);
  // Changing the scale by hand does nothing visible until Refresh. The figure is then fitted so
  // that its longer side fills 300, times this factor: a longer side of 600 would give 0.5 * 300 /
  // 600 = 0.25.
  cell.dataConfig._spriteMountData.spriteBoundsItem.scale = 0.5f;
  cell.Refresh();
  EXPECT_NEAR(cell.GetNode().Find("creature_squirrel_front_SkeletonData")->LocalScale().x,
              0.5f * 300 /
                  std::max(cell.dataConfig._spriteMountData.spriteBoundsItem.width,
                           cell.dataConfig._spriteMountData.spriteBoundsItem.hight),
              1e-4);
}

// The box was once put where the cell stands, not given its size.
TEST_F(SpriteBoundsBenchTest, TheCellTakesTheSizeOfItsBox) {
  bench->Create();
  bench->Create();
  // The second of two cells stands at (0, 0), so a size wrongly written to its position would show
  // up at once.
  SpriteBounds& cell = *bench->Cells()[1];
  cell.ReSize(420, 380);
  // ReSize alone is not what is tested here: the rectangle is compared after ResetBGSize, and the
  // cell's place must survive both calls.
  cell.SpriteBoundsUIController().ResetBGSize();
  EXPECT_EQ(cell.Rect().Size(), Vec2(420, 380));
  EXPECT_EQ(cell.Rect().AnchoredPosition(), Vec2(0, 0));
  cell.SpriteBoundsUIController().Clear();
  EXPECT_EQ(cell.GetNode().ChildCount(), 0);
}

}  // namespace
}  // namespace fern

#include "platform/draw/camera.h"
#include "platform/input/input.h"
#include "platform/skeleton/skeleton_renderer.h"
#include "sprites/tools/sprite_mount.h"

namespace fern {
namespace {

// The mount bench at the middle of its scene, under the main camera.
class SpriteMountBenchTest : public InterfaceTest {
 protected:
  // The bench member already exists when this body runs, so the frame awaited at the end is the
  // first that has both bench and camera.
  SpriteMountBenchTest() : InterfaceTest(Views::None) {
    const Ref<Node> eye = Node::Create("Camera");
    eye->SetTag("MainCamera");
    eye->AddComponent<platform::Camera>();
    Wait();
  }

  SpriteMountConfigData& Bench() const { return bench->_spriteMountConfigData; }
  // Gives pixels, which is what Input::Press and Input::Move are fed, and drops the depth.
  Vec2 OnScreen(std::string_view handle) const {
    return Vec2(platform::Camera::Main()->WorldToScreenPoint(bench->GetNode().Find(handle)->Position()));
  }
  // Also checks that the children are named 0, 1, 2 and so on without gaps, so each call verifies
  // the numbering as well as the places.
  std::vector<Vec2> Handles() const {
    std::vector<Vec2> places;
    for (int i = 0; const Ref<Node>& child : bench->GetNode().ChildList()) {
      EXPECT_EQ(child->Name(), std::to_string(i++));
      places.emplace_back(child->LocalPosition());
    }
    return places;
  }

  Ref<SpriteMount> bench = Node::Create("Bench")->AddComponent<SpriteMount>();
};

TEST_F(SpriteMountBenchTest, HandlesFollowTheirPointsAndAreNumberedAfresh) {
  // Half the visible height in world units. The whole height is thus 4, which the drag at the end
  // of this test relies on.
  EXPECT_EQ(platform::Camera::Main()->orthographicSize, 2);
  for (int i = 0; i < 3; ++i) bench->SpriteMountHandle().AddChild();
  // Refers to the list itself and not to an element, so it stays valid when a point is removed.
  // Afterwards points[1] is the one at 0.4.
  std::vector<SpriteMountItem>& points = Bench()._spriteMountData.mountList;
  for (int i = 0; i < 3; ++i) points[i].offsetX = 0.4f * (i - 1);
  Wait();
  bench->SpriteMountHandle().RemoveChild(0);
  EXPECT_THAT(Handles(), ElementsAre(Vec2(0, 0), Vec2(0.4f, 0)));

  // A press beside the handles picks nothing; one on a handle picks it and drags its point.
  platform::Input::Press(OnScreen("0") + Vec2(300, 300));
  // A press is noticed only when a frame runs, so each press, move and release here is followed by
  // its own Wait().
  Wait();
  EXPECT_EQ(bench->SpriteMountHandle().SelectIndex(), -1);
  platform::Input::Release();
  Wait();
  platform::Input::Press(OnScreen("1"));
  Wait();
  EXPECT_EQ(bench->SpriteMountHandle().SelectIndex(), 1);
  // Starting from the handle's own place makes the move purely vertical, so offsetX must keep its
  // 0.4.
  const Vec2 start = OnScreen("1");
  platform::Input::Move(start + Vec2(0, 100));
  Wait();
  platform::Input::Release();
  Wait();
  EXPECT_NEAR(points[1].offsetX, 0.4f, 1e-3);
  // 100 pixels of a screen 1080 high, showing 4 units, come to about 0.37 units.
  EXPECT_NEAR(points[1].offsetY, 100.0f / 1080 * 4, 1e-3);
  EXPECT_NEAR(points[0].offsetY, 0, 1e-6);
}

TEST_F(SpriteMountBenchTest, AnAttackEffectWaitsItsDelayAndLastsASecond) {
  Bench()._playEffect = true;
  Bench()._effectName = "fx";
  Bench()._combatEffect = SpriteMountCombatEffect::MELEE;
  // A melee effect gets the direction added to its name; the REMOVE effect played below keeps its
  // name although the direction is the same.
  bench->SpriteMountEffectController().Play(SpriteMountTableData::SPRITE_DIRECTION_RIGHTUP);
  EXPECT_EQ(bench->SpriteMountEffectController().Items().back()._effectName, "fx_rightup");

  Bench()._effectName = "fx_merge";
  Bench()._combatEffect = SpriteMountCombatEffect::REMOVE;
  auto& effects = bench->SpriteMountEffectController();
  // Played twice so that two equal effects run side by side: a second one must neither replace nor
  // restart the first.
  effects.Play(SpriteMountTableData::SPRITE_DIRECTION_RIGHTUP);
  effects.Play(SpriteMountTableData::SPRITE_DIRECTION_RIGHTUP);
  ASSERT_EQ(effects.Items().size(), 3u);
  EXPECT_EQ(effects.Items()[1]._effectName, "fx_merge");
  Wait(0.1f);
  // After 0.1 seconds the items exist but their nodes do not. They must be there by 0.2 seconds,
  // so the delay lies between the two.
  EXPECT_FALSE(effects.Items()[1].effect || effects.Items()[2].effect);
  Wait(0.1f);
  // Must stop the test on failure, since the next line reaches through the effect node.
  ASSERT_TRUE(effects.Items()[1].effect && effects.Items()[2].effect);
  const Vec3 from = effects.Items()[1].effect->Position();
  Wait(0.5f);
  const Vec3 moved = effects.Items()[1].effect->Position() - from;
  EXPECT_NEAR(moved.x, 0, 1e-4);
  // Half a second lifts the effect by half a unit, so it rises at about one unit a second; the
  // tolerance leaves room for a frame more or less.
  EXPECT_NEAR(moved.y, 0.5f, 0.04f);
  Wait(0.5f);
  // The missing one stays, doing nothing.
  EXPECT_EQ(effects.Items().size(), 1u);
}

TEST_F(SpriteMountBenchTest, AFigureFromTheTablesShowsItsLeftSide) {
  bench->LoadTable(40101);
  EXPECT_EQ(Bench().configFileName, "creature_squirrel");
  const Ref<Node> shown = bench->GetNode().Find("creature_squirrel_front_SkeletonData");
  ASSERT_TRUE(shown);
  // The left side is the front skeleton mirrored, not a skeleton of its own.
  EXPECT_EQ(shown->GetComponent<platform::SkeletonRenderer>()->GetSkeleton().scaleX, -1);
  // Looking up needs the other skeleton, so Play has to bring in the back figure as well as start
  // the clip.
  bench->SpriteMountAnimationController().Play(SpriteMountTableData::SPRITE_DIRECTION_UP, "run", true);
  const Ref<Node> back = bench->GetNode().Find("creature_squirrel_back_SkeletonData");
  ASSERT_TRUE(back);
  EXPECT_EQ(back->GetComponent<platform::SkeletonRenderer>()->GetSkeleton().CurrentAnimation(), "run");
  EXPECT_EQ(SpriteMountTableData::SpineDoubleDirResName("fox", 2)->isOrigial, true);
  EXPECT_EQ(SpriteMountTableData::SpineDoubleDirResName("fox", 3)->resName, "fox_SkeletonData");
  // The result can be null, here for 1, so a caller has to test it before use.
  EXPECT_FALSE(SpriteMountTableData::SpineDoubleDirResName("fox", 1));
  bench->LoadImage("pictures/article_20103.png");
  // The name comes from the path with its folder and extension removed.
  EXPECT_EQ(Bench().configFileName, "article_20103");
}

}  // namespace
}  // namespace fern

#include "platform/draw/sprite_renderer.h"
#include "platform/skeleton/skeleton_data.h"
#include "platform/widgets/skeleton_graphic.h"
#include "sprites/graphics/keep_same_size_of_sprite_renderer.h"
#include "sprites/graphics/skeletal/spine_display_order.h"

namespace fern {
namespace {

using AuthoredPartsTest = SpriteMountBenchTest;

// The alias gives these tests the mount fixture's camera and scene; the bench itself goes unused.
TEST_F(AuthoredPartsTest, AFigureOnTheCanvasIdlesAndPlaysItsInterludesInTurn) {
  const Ref<Node> node = Node::Create("Figure");
  const Ref<platform::SkeletonGraphic> figure = node->AddComponent<platform::SkeletonGraphic>();
  figure->GetSkeleton().SetData(
      ResourceManager::GetInstance().LoadAssets<platform::SkeletonData>("creature_squirrel_SkeletonData"));
  const Ref<PlaySpineAnimationOnUI> player = node->AddComponent<PlaySpineAnimationOnUI>();
  player->defaultAnimationName = "idle";
  player->animationNames = {"cheer", "attack"};
  // Equal limits turn the random pause into a fixed one of 3 seconds, which makes the sequence
  // below predictable.
  player->timeSpace_LowerLimit = player->timeSpace_UpperLimit = 3;
  Wait();
  player->StartRandomSpacePlay();
  const auto playing = [&] { return figure->GetSkeleton().CurrentAnimation(); };
  std::vector<std::string> seen;
  for (int frame = 0; frame < 30 * 13; ++frame) {
    Wait();
    // Notes a clip only when it differs from the last one, so hundreds of frames shrink to the
    // list of changes.
    if (seen.empty() || seen.back() != playing()) seen.push_back(playing());
    // Counting 30 frames a second, this is frame 87, just short of 3 seconds, when no interlude
    // may have begun.
    if (frame == 30 * 3 - 3) EXPECT_EQ(playing(), "idle");
  }
  // After the last interlude the list starts over, and each one returns to idle before the next.
  EXPECT_THAT(seen, ElementsAre("idle", "cheer", "idle", "attack", "idle", "cheer", "idle", "attack", "idle"));
  player->StopRandomSpacePlay();
  // Longer than the 3 second pause, so an interlude still pending would have shown itself by now.
  Wait(4);
  EXPECT_EQ(playing(), "idle");
  EXPECT_FALSE(figure->GetSkeleton().Looping());
}

TEST_F(AuthoredPartsTest, APictureKeepsTheSizeOfAnother) {
  const Ref<Node> node = Node::Create("Frame");
  const auto origin = node->AddComponent<platform::SpriteRenderer>();
  const auto target = Node::Create("Inner", node)->AddComponent<platform::SpriteRenderer>();
  const auto keeper = node->AddComponent<KeepSameSizeOfSpriteRenderer>();
  // Copying goes one way, from origin to target. The size is changed only after a first frame,
  // which shows that the component keeps following and does not copy just once.
  keeper->OriginSpriteRenderer = origin;
  keeper->TargetSpriteRenderer = target;
  Wait();
  EXPECT_EQ(target->DrawMode(), platform::SpriteDrawMode::Sliced);
  origin->SetSize({3, 1.5f});
  Wait();
  EXPECT_EQ(target->Size(), Vec2(3, 1.5f));
}

}  // namespace
}  // namespace fern

#include "hud/core/hud_kind.h"
#include "hud/core/hud_model.h"
#include "sprites/graphics/hud_spine_act.h"
#include "sprites/graphics/register_graphics.h"
#include "sprites/graphics/skeletal/single_face_strategy.h"

namespace fern {
namespace {

TEST_F(AuthoredPartsTest, AWidgetOverASpritePlaysItsClipAndIsBuiltAnewOnEachRefresh) {
  // Must come before MakeView, which can only build kinds that have been registered.
  RegisterSpriteHUDViews();
  const Ptr<HUDBase> made = HUDKind::MakeView(HUDType::SpineAct);
  ASSERT_TRUE(made);
  const Ptr<HUDSpineAct> widget = made.Cast<HUDSpineAct>();
  widget->Init(ResourceManager::GetInstance().Instantiate(HUDKind::Of(HUDType::SpineAct).templateName));
  const auto model = Make<HUDModel>(HUDType::SpineAct);
  // The first string names the figure and the second the clip to play.
  model->string_1 = "creature_squirrel";
  model->string_2 = "gather";
  widget->Refresh(model);
  // Holding the old strategy keeps it alive, so the comparison after the second Refresh cannot be
  // fooled by a new object at the same address.
  const Ptr<SingleFaceStrategy> first = widget->SpineStrategy();
  ASSERT_TRUE(first);
  const Ref<Node> figure = widget->HudObject()->FindDescendant("creature_squirrel_SkeletonData");
  ASSERT_TRUE(figure);
  const auto drawn = figure->GetComponent<platform::SkeletonRenderer>();
  EXPECT_EQ(drawn->GetSkeleton().CurrentAnimation(), "gather");
  EXPECT_EQ(drawn->SortingLayerName(), "HUDLayer");
  // The model is unchanged, yet the strategy and its node are replaced; anything kept from before
  // a refresh is stale.
  widget->Refresh(model);
  Wait();
  EXPECT_NE(widget->SpineStrategy(), first);
  // The Ref does not keep its node alive and turns false once the node is destroyed, checked here
  // after a frame has passed.
  EXPECT_FALSE(figure);
  widget->OnDestroy();
  EXPECT_FALSE(widget->SpineStrategy());
}

}  // namespace
}  // namespace fern

#include "sprites/graphics/skeletal/ui_single_face_strategy.h"

namespace fern {
namespace {

TEST_F(AuthoredPartsTest, AFigureOnTheCanvasTurnsOnlyToLookDown) {
  // Pairs a direction type with whether direction 1 shows the figure as drawn: type 2 mirrors it
  // to -1, type 4 leaves it at 1.
  for (const auto& [dirType, downAsDrawn] : {std::pair{2, false}, {4, true}}) {
    const Ref<Node> holder = Node::Create("Portrait");
    UISingleFaceStrategy portrait(dirType, 3);
    portrait.LoadResource("creature_squirrel_front_SkeletonData", holder);
    ASSERT_TRUE(portrait.EngineObject());
    // Taken once and read after each turn, because turning changes the scale of this same
    // skeleton.
    platform::Skeleton& skeleton = portrait.EngineObject()->GetComponent<platform::SkeletonGraphic>()->GetSkeleton();
    EXPECT_EQ(skeleton.scaleX, 1);
    // Tried before direction 1, while the figure is still unmirrored, so it shows that direction 2
    // causes no flip of its own.
    portrait.SetDirection(2);
    EXPECT_EQ(skeleton.scaleX, 1);
    portrait.SetDirection(1);
    EXPECT_EQ(skeleton.scaleX, downAsDrawn ? 1 : -1) << dirType;
    // The canvas keeps no sorting layer for it, and it reports nothing.
    EXPECT_EQ(portrait.GetSortingLayerOrder(), -1);
    EXPECT_EQ(portrait.GetSortingLayer(), std::nullopt);
  }
}

}  // namespace
}  // namespace fern
