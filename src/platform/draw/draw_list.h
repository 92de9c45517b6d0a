#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "base/color.h"
#include "base/geometry.h"
#include "platform/draw/affine.h"
#include "platform/draw/material.h"

namespace fern::platform {

class Picture;

// One corner of a triangle. `uv` runs from 0 to 1 across the picture, from its bottom left.
struct Vertex {
  Vec2 position{0, 0};
  Vec2 uv{0, 0};
  Color color;
};

// Which rendition of a picture's pixels is wanted. Inverse is white where the picture is clear, and clear where it
// is opaque.
enum class Tone { Normal, Grey, Silhouette, Inverse };

// The triangles of one frame, in drawing order. Renderers add to it in their own local space, after SetTransform.
// A null picture draws plain colour. Pictures must live until the frame has been shown.
class DrawList {
 public:
  // A corner as the device takes it: in target pixels from the top left, its colour multiplied by its opacity.
  struct Corner {
    float x, y;
    uint8_t r, g, b, a;
    float u, v;
  };
  // Triangles that share a picture and a clip.
  struct Command {
    const Picture* picture = nullptr;
    Tone tone = Tone::Normal;
    int halvings = 0;  // how often the picture may be halved, as it is drawn small
    bool brighten = false;
    std::optional<Rect> clip;  // in target pixels
    int firstCorner = 0;
    int cornerCount = 0;
    int firstIndex = 0;
    int indexCount = 0;
  };

  // Starts a camera's part of the frame: `worldView` fills a target of this many pixels.
  void SetView(const Rect& worldView, Vec2 targetPixels);
  // The part of the world that can be seen, within the current clip.
  Rect View() const;

  // From the space of the calls that follow to the world.
  void SetTransform(const Affine& localToWorld);
  const Affine& Transform() const { return toWorld; }
  // Target pixels to one local unit.
  float PixelsPerUnit() const { return pixelsPerUnit; }
  bool IsVisible(const Rect& local) const;

  // Clips nest. They are upright rectangles in the world.
  void PushClip(const Rect& world);
  void PopClip();

  // Stretches the picture, or the part of it given by `uv`, over the rectangle.
  void AddPicture(const Picture* picture, const Rect& rect, Color color, const Look& look = {},
                  const Rect& uv = {0, 0, 1, 1});
  // Keeps the picture's border at `unitsPerPixel` and stretches the rest.
  void AddSliced(const Picture& picture, const Rect& rect, float unitsPerPixel, Color color, const Look& look = {});
  // Keeps the border and repeats the rest.
  void AddTiled(const Picture& picture, const Rect& rect, float unitsPerPixel, Color color, const Look& look = {});
  void AddTriangles(const Picture* picture, std::span<const Vertex> vertices, std::span<const int> triangles,
                    const Look& look = {});

  // For the device.
  void Clear();
  const std::vector<Command>& Commands() const { return commands; }
  const std::vector<Corner>& Corners() const { return corners; }
  const std::vector<int>& Indices() const { return indices; }

 private:
  struct Mesh;
  struct Pass;

  void AddPatches(const Picture& picture, const Rect& rect, float unitsPerPixel, Color color, const Look& look,
                  bool tiled);
  void AddMesh(const Mesh& mesh, const Look& look);
  // The part of a picture's rect, and of its picture, that the device is given.
  std::pair<Rect, Rect> CutToView(const Rect& rect, const Rect& uv) const;
  void AddPass(const Mesh& mesh, const Pass& pass);

  Rect view;
  Affine worldToTarget;
  Affine toWorld;
  Affine toTarget;
  float pixelsPerUnit = 1;
  std::vector<Rect> clips;
  std::vector<Command> commands;
  std::vector<Corner> corners;
  std::vector<int> indices;
};

}  // namespace fern::platform
