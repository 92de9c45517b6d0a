#pragma once

#include <cstdint>
#include <vector>

#include "activitylevel/messages.h"
#include "base/geometry.h"
#include "base/object.h"
#include "core/bus/subscriptions.h"

namespace fern {

class ActivityOrderConversionData;
class ActivityOrderConversionItemData;
class BaseSprite;
class NormalArticle;
class SpriteFree;

// One article's picture flying from where it stood into the article that takes it.
class ConversionFlyItem : public Object {
 public:
  ConversionFlyItem(BaseSprite& from, BaseSprite& to);

  void Update();
  bool End() const;
  void Release();

  static constexpr float _moveFixedTime = 0.85f;  // seconds
  static constexpr char _layerName[] = "TopArticleLayer";
  static constexpr char _convertLayerName[] = "TopArticleLayer";
  static constexpr float _scale = 1.0f;
  static constexpr int _sortingLayer = 0;

 private:
  Ref<BaseSprite> _from;
  Ref<BaseSprite> _to;
  Vec3 _fromPosition;  // where the taken article was last seen, as it may be gone before the picture lands
  Ptr<SpriteFree> _spriteFree;
  float _moveTime = 0;
  bool _landed = false;
};

// One conversion in flight: the articles taken, flying together into the receiving article.
class ConversionFlyController : public Object {
 public:
  void SetData(int spineSpriteId, int instanceId, const SpineConversionInput& input,
               const SpineConversionOutput& output);
  void Update();
  bool End() const { return _itemList.empty(); }
  void Animation();
  void Release();

  int SpineSpriteId() const { return _spineSpriteId; }
  int InstanceId() const { return _instanceId; }

 private:
  void SearchTableInput(const SpineConversionInput& input);
  void CreateFly(BaseSprite& article);

  int _spineSpriteId = -1;
  int _instanceId = -1;
  SpineConversionOutput _output;
  Ref<NormalArticle> _target;
  std::vector<Ptr<ConversionFlyItem>> _itemList;
};

// Takes articles off the map into another article of the map, flies their pictures there and, when all have landed,
// pays the receiving article's reward around it. Each conversion is written into the map's save as it starts, so a
// reward whose flight was cut short by leaving is paid on the next visit.
class SpineConversionArticleController : public Object {
 public:
  SpineConversionArticleController();

  void Update();
  void Release();

 private:
  void Conversion(int spineTableId, int sourceType, SpineConversionInput input, SpineConversionOutput output);
  int AddNewData(int spineSpriteId, int64_t sourceType, const SpineConversionInput& input,
                 const SpineConversionOutput& output);
  void Generate(int instanceId);
  void Check();
  int GetNewInstanceId();
  Ptr<ActivityOrderConversionItemData> GetData(int instanceId);
  void RemoveData(int instanceId);
  static Ptr<NormalArticle> GetSpineSprite(int spineTableId);
  ActivityOrderConversionData* Data();

  static constexpr float _intervalTime = 1.0f;

  Subscriptions subscriptions;
  std::vector<Ptr<ConversionFlyController>> _list;
  Ptr<ActivityOrderConversionData> _activityOrderConversionData;
  float _lastTime = 0;
};

}  // namespace fern
