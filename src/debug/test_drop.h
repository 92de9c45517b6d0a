#pragma once

#include "base/geometry.h"
#include "base/object.h"

namespace fern {
class MapTransfer;
class TreasureProxy;
}  // namespace fern

namespace fern::platform {
class Node;
class Text;
class TextField;
}  // namespace fern::platform

namespace fern::console {

// The tile inspector of the console's panel: while the debug switch is on, every press on a map tells what stands
// on the cell pressed; its field drops a drop or an article by id.
class TestDrop : public Object {
 public:
  TestDrop(const Ref<platform::Text>& info, const Ref<platform::TextField>& id);
  ~TestDrop();

  // A press on the map at this screen point.
  void OnPress(TreasureProxy& occupancy, const MapTransfer& map, Vec2 screen);
  // The drop of the id in the field.
  void OnClick();
  // One of the article of the id in the field.
  void OnArticle();
  void OnBtnOutpostTaskClick() {}

  // The console panel's inspector, when the console is on.
  static TestDrop* Find();

  Ref<platform::Text> tileInfoText;
  Ref<platform::TextField> idField;
  // The map's occupancy, as it handed itself over when it was made.
  Ptr<TreasureProxy> mediator;
};

}  // namespace fern::console
