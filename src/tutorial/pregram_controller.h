#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "base/geometry.h"
#include "base/ordered_map.h"
#include "core/bus/subscriptions.h"

namespace fern {

namespace platform {
class Node;
}
class HUDViewBase;
class StageSupervisor;

// Something the operation scene binds to a sprite and lets go of again.
class ImplIndividual {
 public:
  virtual ~ImplIndividual() = default;
  virtual void BindTarget(int id) = 0;
  virtual void UnBind() = 0;
  virtual void Release() = 0;
  virtual void Update() = 0;
};

// The cell marks under one sprite.
class ImplProperty {
 public:
  virtual ~ImplProperty() = default;
  virtual void ManufactureResources(StageSupervisor& supervisor) = 0;
  virtual void AdjustPosition() = 0;
  virtual void UpdatePosition(Vec3 position) = 0;
  virtual void Release(StageSupervisor& supervisor) = 0;
};

// The half-dark quad over the whole map, beneath what is lifted.
class Curtain {
 public:
  Curtain();
  void Show(bool shown) const;
  void Release();

 private:
  Ref<platform::Node> _entity;
};

// A pool of diamond marks, one cell each, made from one template.
class StageSupervisor {
 public:
  StageSupervisor();
  Ref<platform::Node> Get();
  void Return(const Ref<platform::Node>& mark);
  void Release();

 private:
  Ref<platform::Node> GenerateOne();
  void AdjustToRoot(platform::Node& mark) const;

  Ref<platform::Node> _group;
  Ref<platform::Node> _template;
  std::deque<Ref<platform::Node>> _stageRepertory;
};

// Makes the marks for the sprites that get them: ordinary articles.
class PropertyFactory {
 public:
  static inline const Vec3 InvalidValue{-1000, -1000, 1};
  static std::unique_ptr<ImplProperty> ProducePropertyEntityBySpriteType(int spriteId);
};

// Lifts a sprite's drawing above the curtain, and puts it back on the layer and order it had.
class Prop;
class Actor : public ImplIndividual {
 public:
  explicit Actor(bool withWidgets);
  ~Actor() override;
  void BindTarget(int id) override;
  void UnBind() override;
  void Release() override { UnBind(); }
  void Update() override {}
  int Id() const { return _id; }

 private:
  int _id = -1;
  int _order = 0;
  std::string _layer;
  bool _lifted = false;
  std::unique_ptr<Prop> _hud;
};

// Lifts a sprite's showing heads-up widgets with it.
class Prop : public ImplIndividual {
 public:
  static std::unique_ptr<Prop> ShallGenerate(bool generate);
  void BindTarget(int id) override;
  void UnBind() override;
  void Release() override;
  void Update() override {}

 private:
  struct PropProperties {
    Ref<HUDViewBase> comp;
    std::string layer;
  };

  int _id = -1;
  OrderedMap<int, PropProperties> _props;
};

// Keeps the marks under a sprite as it moves.
class Stage : public ImplIndividual {
 public:
  explicit Stage(StageSupervisor& supervisor) : _supervisor(&supervisor) {}
  void BindTarget(int id) override;
  void UnBind() override { _isBinding = false; }
  void Release() override;
  void Update() override;

 private:
  bool _isBinding = false;
  int _id = -1;
  std::unique_ptr<ImplProperty> _property;
  StageSupervisor* _supervisor;
};

// An actor and a stage for one sprite, or for whatever article stands on one guide cell.
class Group : public ImplIndividual {
 public:
  explicit Group(StageSupervisor& supervisor);
  Group(StageSupervisor& supervisor, Cell cell);
  void BindTarget(int id) override;
  void UnBind() override;
  void Release() override;
  void Update() override;

 private:
  Actor _actor;
  Stage _stage;
  bool _bindCell = false;
  Cell _cell{0, 0};
};

// The map's operation scene: while a tutorial holds the map, it darkens everything but the articles on the guide
// layer's cells or the one sprite the guide highlights, which stand lifted above the curtain on their cell marks.
class PregramController : public Object {
 public:
  PregramController();
  ~PregramController() override;

  void Update();
  void Release();
  bool EnableTutorial() const { return _enableTutorial; }
  void SetEnableTutorial(bool value);

 private:
  void OnOperSceneFlag(bool enableTutorial);
  void OnOperSceneHighLight(int sprID);
  void Reset();

  bool _enableTutorial = false;
  std::unique_ptr<Curtain> _curtain;
  std::unique_ptr<StageSupervisor> _stageSupervisor;
  std::vector<std::unique_ptr<ImplIndividual>> _individuals;
  Subscriptions subscriptions;
};

}  // namespace fern
