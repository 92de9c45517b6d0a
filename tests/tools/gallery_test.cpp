#include <gmock/gmock.h>

#include "gallery/gallery_walk.h"

namespace fern {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(Gallery, EveryViewHasASampleThatOpensCleanlyInBothLanguages) {
  GalleryWalk walk;
  const Gallery gallery = Gallery::OfGame();
  EXPECT_THAT(gallery.UnsampledViews(), IsEmpty());
  EXPECT_THAT(gallery.UnsampledHUDs(), IsEmpty());
  walk.Visit(gallery.Matching({}), LanguageType::EN);
  walk.Visit(gallery.Matching({}), LanguageType::CN);
  EXPECT_THAT(walk.Faults(), IsEmpty());
}

TEST(Gallery, NoticesAMissingPartAMissingTextAndAShutView) {
  GalleryWalk walk;
  Gallery gallery;
  gallery.AddTemplate("KitSheet.part", [](const UIElement& sheet) { sheet.Show("NoSuchPart"); });
  gallery.AddTemplate("KitSheet.text", [](const UIElement& sheet) { sheet.SetLocalized("text_Title", "没有这个"); });
  gallery.Add(UIDefine::UIHintView, [] {});
  walk.Visit(gallery.Matching({}), LanguageType::EN);
  EXPECT_THAT(walk.Faults(), ElementsAre(HasSubstr("NoSuchPart"), HasSubstr("没有这个"), HasSubstr("not open")));
}

}  // namespace
}  // namespace fern
