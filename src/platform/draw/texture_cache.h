#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "base/geometry.h"
#include "platform/draw/draw_list.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace fern::platform {

struct Bitmap;

// Packs pictures and glyphs into a few large textures as they are first drawn, so that a frame is a few batches.
class TextureCache {
 public:
  // Where a picture lies: its top left corner and its size, as fractions of the texture.
  struct Slot {
    SDL_Texture* texture = nullptr;
    Rect area;
  };

  explicit TextureCache(SDL_Renderer* renderer) : device(renderer) {}
  TextureCache(const TextureCache&) = delete;
  ~TextureCache();

  // A null picture is plain white. One whose pixels cannot be read is reported once and then drawn as nothing.
  const Slot& Get(const Picture* picture, Tone tone, int halvings);
  // Between frames: starts afresh when too much has piled up.
  void Trim();
  void Clear();

  static void UseNormalBlend(SDL_Texture* texture);
  static void UseBrighteningBlend(SDL_Texture* texture);

 private:
  struct Page {
    SDL_Texture* texture = nullptr;
    Cell size{0, 0};
    int usedHeight = 0;
  };
  // A row of a page, filled from the left with pictures of about one height.
  struct Shelf {
    int page = 0;
    int top = 0;
    int height = 0;
    int usedWidth = 0;
  };

  Slot Upload(const Bitmap& bitmap);
  Shelf& ShelfFor(Cell size);

  SDL_Renderer* device;
  std::vector<Page> pages;
  std::vector<Shelf> shelves;
  std::unordered_map<uint64_t, Slot> slots;
};

}  // namespace fern::platform
