/*
 * Fills a HUDModel with values that differ from a fresh one, releases it, and compares what is
 * left with a default-constructed model. The checks fall in two groups: fields that Release() must
 * put back, and the few that must keep what they were given. A field added to the model belongs in
 * both halves of the test, set before the release and checked after it.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/object.h"
#include "hud/core/hud_model.h"

namespace fern {
namespace {

// A model handed to a widget again is released first: it must come back as a new one, but for what outlasts that.
TEST(HUDModelTest, AReleasedModelIsAsNewButForWhatOutlastsIt) {
  // Each callback below is bound to this object. It is declared before the model, so it is
  // destroyed after it and outlives the bindings.
  const Object owner;
  // One counter serves all the callbacks. Just one of them is run, after the release, so it must
  // end at 1.
  int called = 0;
  const auto model = Make<HUDModel>(HUDType::Building);
  model->spriteID = 7;
  model->costType = 8;
  model->costValue = 30;
  model->hideCountdown = 3;
  model->descKey = "key";
  model->desc = "text";
  model->long_1 = 9;
  model->float_1 = model->float_2 = 1.5f;
  model->bool_1 = model->bool_2 = model->bool_3 = true;
  model->int_1 = model->int_2 = model->int_3 = 4;
  model->string_1 = model->string_2 = model->string_3 = "s";
  model->vector2_1 = model->vector2_2 = model->vector2_3 = model->vector2_4 = Vec2(1, 2);
  model->list_1 = {{1, 2}};
  model->callback = {&owner, [&](std::string) { ++called; }};
  model->callback_1 = model->callback_2 = model->OnHideCallback = {&owner, [&] { ++called; }};
  model->callback_3 = {&owner, [&](int) { ++called; }};
  model->coord = Cell(3, 4);
  model->pos = Vec3(5);
  model->progressArgs = ProgressArgs(3, 10, 5);
  model->progressArgs.userData_1 = "u";
  model->preOperateType = PreOperateType::BUILD;
  model->groupID = 2;
  model->scoreChangedWay = 1;
  model->strongRelatedID = 11;
  model->enableValue = true;
  model->groupTableId = "g";
  model->iconName = "i";

  model->Release();

  const HUDModel fresh;
  EXPECT_EQ(model->hudType, fresh.hudType);
  EXPECT_EQ(model->spriteID, fresh.spriteID);
  EXPECT_EQ(model->costType, fresh.costType);
  EXPECT_EQ(model->costValue, fresh.costValue);
  EXPECT_EQ(model->hideCountdown, fresh.hideCountdown);
  EXPECT_EQ(model->descKey + model->desc, "");
  EXPECT_EQ(model->long_1, 0);
  // Both were set to 1.5, so either one left behind would make the sum 1.5 or more. The sums and
  // joined strings below work the same way: nothing set above can cancel out.
  EXPECT_EQ(model->float_1 + model->float_2, 0);
  EXPECT_FALSE(model->bool_1 || model->bool_2 || model->bool_3);
  EXPECT_EQ(model->int_1 + model->int_2 + model->int_3, 0);
  EXPECT_EQ(model->string_1 + model->string_2 + model->string_3, "");
  // One default stands for all four, so this also requires that a new model starts its four
  // vectors alike.
  for (const Vec2& vector : {model->vector2_1, model->vector2_2, model->vector2_3, model->vector2_4})
    EXPECT_EQ(vector, fresh.vector2_1);
  EXPECT_TRUE(model->list_1.empty());
  EXPECT_FALSE(model->callback || model->callback_1 || model->callback_2 || model->OnHideCallback);
  EXPECT_EQ(model->coord, fresh.coord);
  EXPECT_FALSE(model->HasCell());
  EXPECT_EQ(model->pos, fresh.pos);
  EXPECT_EQ(model->progressArgs.ToString(), ProgressArgs().ToString());
  EXPECT_EQ(model->progressArgs.userData_1, "");
  EXPECT_EQ(model->preOperateType, PreOperateType::NONE);
  EXPECT_EQ(model->groupID, fresh.groupID);
  EXPECT_EQ(model->scoreChangedWay, fresh.scoreChangedWay);

  // These outlast it.
  ASSERT_TRUE(model->callback_3);
  // Running it shows that the binding still works, not merely that it is set.
  model->callback_3(1);
  EXPECT_EQ(called, 1);
  EXPECT_EQ(model->strongRelatedID, 11);
  EXPECT_TRUE(model->enableValue);
  EXPECT_EQ(model->groupTableId + model->iconName, "gi");
}

}  // namespace
}  // namespace fern
