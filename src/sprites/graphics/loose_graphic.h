#pragma once

#include <string>
#include <string_view>

#include "base/delegate.h"
#include "base/geometry.h"
#include "base/object.h"

namespace fern {

namespace platform {
class Node;
}
class SpriteGraphic;

// A picture in the world that is no sprite, on a node of its own. Once that has gone, positions read as zero.
class LooseGraphic : public Object {
 public:
  int InstanceId() const { return instanceId; }
  const Ref<platform::Node>& Transform() const { return go; }
  const Ptr<SpriteGraphic>& Graphic() const { return spriteGraphic; }
  void LoadResource(std::string_view resName, const Ref<platform::Node>& parent, const Action<>& onLoadOver);
  virtual void Destory();

  Vec3 GetLocalPosition() const;
  void SetLocalPosition(Vec3 pos);

  // To its second sorting layer, and back. The order within the layer stays.
  void ConvertLayer();
  void ConvertBackLayer();

 protected:
  LooseGraphic(int id, int imageType, int direction);
  void Build(std::string_view name, const Ref<platform::Node>& parent, std::string_view layer,
             std::string_view convertLayer, std::string_view image, Vec3 position, Vec3 localScale, int sortingOrder);

  Ref<platform::Node> go;
  Ptr<SpriteGraphic> spriteGraphic;

 private:
  int instanceId;
  std::string layerName;
  std::string convertLayerName;
};

}  // namespace fern
