#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "hud/core/hud_model.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_element.h"
#include "ui/core/ui_model.h"

namespace fern {

// A sample of every screen: how to bring it up with realistic data. A sample is named after its view, with ".variant"
// added where there are several. See docs/screens.md.
class Gallery {
 public:
  struct Sample {
    std::string ViewName() const { return name.substr(0, name.find('.')); }

    std::string name;
    std::function<void()> open;
    float seconds = 0.6f;       // from opening it to taking its picture
    bool showsChinese = false;  // on purpose, in English too
    bool closesAtOnce = false;  // a view that does its work as it opens, and is to be shut by the picture
    bool codeless = false;      // a template shown without the code that binds its buttons
  };

  // With the samples of every folder.
  static Gallery OfGame();

  // A view that needs no model.
  Sample& Add(std::string_view name);
  // `open` either returns the view's model, or returns nothing and brings the sample up itself.
  template <class Open>
  Sample& Add(std::string_view name, Open open) {
    if constexpr (std::is_void_v<decltype(open())>) {
      return samples.emplace_back(std::string(name), open);
    } else {
      return AddView(name, open);
    }
  }
  // A template that is no view. `fill` is given the copy.
  Sample& AddTemplate(std::string_view name, std::function<void(const UIElement&)> fill = {});
  // A heads-up widget, on a patch of meadow at twice its size. It is named after the kind's template.
  Sample& AddHUD(HUDType type, std::function<void(HUDModel&)> fill = {}, std::string_view variant = {});

  // Those whose name contains one of the words, in any case; with no words, all.
  std::vector<Sample> Matching(const std::vector<std::string>& words) const;
  // The registered views that no sample is named after.
  std::vector<std::string> UnsampledViews() const;
  // The templates of heads-up widgets with a view class that no sample is named after.
  std::vector<std::string> UnsampledHUDs() const;

  // A wonder, a locked chest and the shop's chest that the walk puts on the island, for their screens to read.
  static constexpr int kWishingWell = 70104;
  static constexpr int kLockedChest = 91101;
  static constexpr int kShopChest = 91701;
  // And the rain owl's perch, whose owl the hero screens show.
  static constexpr int kHeroPerch = 61101;
  static int WishingWell() { return OnTheMap(kWishingWell); }
  // The sprite id of the first of this kind on the map; -1 if there is none.
  static int OnTheMap(int tableId);

  // A node under which a sample may put things of its own. It is emptied after each sample.
  static Ref<platform::Node> Stage();
  // The same for things of the world: a new patch of meadow, whose origin is the middle of a cell.
  static Ref<platform::Node> Meadow();

 private:
  Sample& AddView(std::string_view name, std::function<Ptr<IUIModel>()> makeModel);

  std::deque<Sample> samples;
};

}  // namespace fern
