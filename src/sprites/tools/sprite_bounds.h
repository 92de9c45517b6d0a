#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"
#include "sprites/graphics/sprite_mount_data.h"
#include "sprites/tools/sprite_mount_table_data.h"

namespace fern {

namespace platform {
class Image;
class Node;
class Picture;
class RectLayout;
}  // namespace platform
class SpriteBounds;

// What can be drawn again after its record was adjusted.
class ISpriteBoundsGraphRefresh {
 public:
  virtual ~ISpriteBoundsGraphRefresh() = default;
  virtual void Refresh() = 0;
};

// What one cell of the bounds bench measures.
struct SpriteBoundsDataConfig {
  std::string configFileName;
  int tableId = 0;
  std::string _image;
  std::string _skin;
  SpriteMountData _spriteMountData;
  SpriteMountTableData _spriteMountTableData;
  // The box the picture is fitted into.
  int _bgWidth = 500;
  int _bgHeight = 500;
};

// A cell's own nodes: its children, and its box.
class SpriteBoundsUIController {
 public:
  void Init(SpriteBounds& cell) { spriteBounds = &cell; }
  void AddChild(const Ref<platform::Node>& childGo) const;
  // The cell takes the size of the box that its picture is fitted into.
  void ResetBGSize() const;
  void Clear() const;

 private:
  SpriteBounds* spriteBounds = nullptr;
};

// Shows a picture in a cell, fitted as the game fits it, and measures it.
class SpriteBoundsImageController : public ISpriteMountGraph, public ISpriteBoundsGraphRefresh {
 public:
  void Init(SpriteBounds& cell) { spriteBounds = &cell; }
  void Show(const Ref<platform::Node>& parent, const SpriteMountTableData& tableData, int dir) override;
  void Play(std::string_view, bool) override {}
  void Refresh() override { ResetSize(); }
  void ResetSize() const;

 private:
  void SetSpriteData(const platform::Picture& sprite) const;

  SpriteBounds* spriteBounds = nullptr;
  std::string resName;
  Ref<platform::RectLayout> rect;
  Ref<platform::RectLayout> areaRect;
};

// Shows a figure in a cell, as drawn, and measures it.
class SpriteBoundsSpineController : public ISpriteMountGraph, public ISpriteBoundsGraphRefresh {
 public:
  void Init(SpriteBounds& cell) { spriteBounds = &cell; }
  void Show(const Ref<platform::Node>& parent, const SpriteMountTableData& tableData, int dir) override;
  void Play(std::string_view animation, bool isloop) override { SetAnimation(animation, isloop); }
  void Refresh() override { ResetSize(); }
  void ResetSize() const;
  // The bench never mirrors.
  void SetDir(bool) {}
  void SetAnimation(std::string_view animName, bool isloop) const;

 private:
  void SetSpriteData(const platform::RectLayout& measured) const;

  SpriteBounds* spriteBounds = nullptr;
  Ref<platform::Node> go;
  std::optional<SpineResData> spineResData;
  Ref<platform::RectLayout> rect;
  Ref<platform::RectLayout> areaRect;
};

class SpriteBoundsGraphController : public ISpriteGraphController, public ISpriteBoundsGraphRefresh {
 public:
  explicit SpriteBoundsGraphController(SpriteBounds& cell);
  void ShowImage() override;
  void ShowTable(int dir) override;
  void Play(int direction, std::string_view animationName, bool isLoop) override;
  void Refresh() override;

 private:
  SpriteBounds& spriteBounds;
  SpriteBoundsImageController image;
  SpriteBoundsSpineController spine;
};

// One cell of the bounds bench: a picture or figure from the tables, fitted into a box.
class SpriteBounds : public platform::Component {
 public:
  SpriteBoundsDataConfig dataConfig;

  SpriteBoundsDataConfig& SpriteBoundsDataConfig() { return dataConfig; }
  SpriteBoundsGraphController& SpriteMountGraphController();
  SpriteBoundsUIController& SpriteBoundsUIController();
  platform::RectLayout& Rect() const;
  platform::Image& Image() const;

  void Select(bool value) const;
  void SetSprite(const Ptr<platform::Picture>& sprite) const;
  void ReSize(int width, int height);
  void ReName() const;
  void LoadImage(std::string_view imageName);
  void LoadTable(int tableId);
  void ShowImage() { SpriteMountGraphController().ShowImage(); }
  void ShowTable() { SpriteMountGraphController().ShowTable(SpriteMountTableData::SPRITE_DIRECTION_LEFT); }
  void Refresh() { SpriteMountGraphController().Refresh(); }

 private:
  std::optional<SpriteBoundsGraphController> graphController;
  std::optional<fern::SpriteBoundsUIController> uiController;
};

// The bounds bench: a grid of cells on the authoring canvas, one of them selected.
class SpriteBoundsController : public platform::Component {
 public:
  static constexpr std::string_view UIRoot = "EditorUIRoot";
  static constexpr std::string_view NormalLayer = "NormalLayer";
  static inline SpriteBoundsController* Instance = nullptr;

  // Adds a cell.
  void Create();
  void Select(int index);
  void DelSelect();
  void ReLayout();
  const std::vector<Ref<SpriteBounds>>& Cells() const { return _spriteBoundsList; }

  int _col = 3;
  int _width = 300;
  int _height = 300;
  int _space = 10;
  int _selectIndex = 0;

 protected:
  void OnDestroy() override;

 private:
  Ref<SpriteBounds> AddItem();
  // Centres indices round 0.
  static float Offset(int value, int total);
  Ref<platform::Node> NormalLayerNode();

  std::vector<Ref<SpriteBounds>> _spriteBoundsList;
  Ref<platform::Node> _normalLayer;
};

}  // namespace fern
