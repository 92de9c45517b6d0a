/*
 * Turns a picture, a tone and a number of halvings into a rectangle on a shared texture, once for
 * each combination. On a miss, Get loads the pixels, tones and shrinks them, and Upload adds a
 * margin and places them on a shelf, a strip across a page. Shelves refer to pages by index and
 * slots hold the pages' textures, so the three are emptied together. Colours are stored multiplied
 * by alpha, which the normal blend relies on.
 */
#include "platform/draw/texture_cache.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstring>

#include "base/errors.h"
#include "base/format.h"
#include "base/lists.h"
#include "platform/app/log.h"
#include "platform/draw/bitmap.h"
#include "platform/draw/picture.h"

namespace fern::platform {

namespace {

constexpr int kPageSize = 2048;
constexpr int kMaxPages = 8;
// Shelf heights are multiples of this, so that pictures of nearly equal height can share a shelf.
constexpr int kShelfStep = 16;

// Works in place on RGBA bytes. Whatever the tone, the colour comes out already multiplied by the
// alpha that is stored with it.
void ApplyTone(Bitmap& bitmap, Tone tone) {
  uint8_t* const end = bitmap.bytes.data() + bitmap.bytes.size();
  for (uint8_t* pixel = bitmap.bytes.data(); pixel != end; pixel += 4) {
    const int alpha = pixel[3];
    if (tone == Tone::Silhouette) {
      pixel[0] = pixel[1] = pixel[2] = alpha;
    } else if (tone == Tone::Inverse) {
      pixel[0] = pixel[1] = pixel[2] = pixel[3] = static_cast<uint8_t>(255 - alpha);
    } else if (tone == Tone::Grey) {
      // The weights add up to 256, so the shift by 8 brings white back to 255; at alpha 128 it is
      // then stored as 128.
      pixel[0] = pixel[1] = pixel[2] = ((pixel[0] * 77 + pixel[1] * 151 + pixel[2] * 28) >> 8) * alpha / 255;
    } else if (alpha < 255) {
      for (int channel = 0; channel < 3; ++channel) pixel[channel] = pixel[channel] * alpha / 255;
    }
  }
}

// Averages blocks of two by two pixels. An odd side rounds up and its last row or column counts
// twice, so a width of 5 becomes 3.
Bitmap Halved(const Bitmap& bitmap) {
  Bitmap half((bitmap.width + 1) / 2, (bitmap.height + 1) / 2);
  uint8_t* out = half.bytes.data();
  for (int y = 0; y < half.height; ++y) {
    const uint8_t* upper = bitmap.At(0, y * 2);
    const uint8_t* lower = bitmap.At(0, std::min(y * 2 + 1, bitmap.height - 1));
    for (int x = 0; x < half.width; ++x) {
      const int left = x * 8;
      const int right = x * 2 + 1 < bitmap.width ? left + 4 : left;
      for (int c = 0; c < 4; ++c)
        *out++ = (upper[left + c] + upper[right + c] + lower[left + c] + lower[right + c]) / 4;
    }
  }
  return half;
}

// Repeats the outermost pixels, so that filtering never reads a neighbour on the page.
Bitmap WithMargin(const Bitmap& bitmap) {
  Bitmap padded(bitmap.width + 2, bitmap.height + 2);
  for (int y = 0; y < padded.height; ++y) {
    const int row = std::clamp(y - 1, 0, bitmap.height - 1);
    std::memcpy(padded.At(0, y), bitmap.At(0, row), 4);
    std::memcpy(padded.At(1, y), bitmap.At(0, row), static_cast<size_t>(bitmap.width) * 4);
    std::memcpy(padded.At(padded.width - 1, y), bitmap.At(bitmap.width - 1, row), 4);
  }
  return padded;
}

// Never returns an empty bitmap. Get caches the single pixel given after a failed load like any
// other result, so the load is not tried again until the cache is cleared.
Bitmap PixelsOf(const Picture* picture) {
  try {
    Bitmap bitmap = picture ? picture->LoadPixels() : Picture::White()->LoadPixels();
    if (!bitmap.Empty()) return bitmap;
  } catch (const Error& error) {
    Log::Error(error.what());
  }
  return Bitmap(1, 1);
}

// The two factors govern colour only; the target's alpha is kept, being the source's times zero
// plus its own times one.
void SetBlend(SDL_Texture* texture, SDL_BlendFactor source, SDL_BlendFactor destination) {
  const SDL_BlendMode mode = SDL_ComposeCustomBlendMode(
      source, destination, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
  if (SDL_SetTextureBlendMode(texture, mode) != 0) throw Error(Format("cannot blend textures: {0}", SDL_GetError()));
}

}  // namespace

TextureCache::~TextureCache() { Clear(); }

const TextureCache::Slot& TextureCache::Get(const Picture* picture, Tone tone, int halvings) {
  // The halvings take bits 0 to 3, the tone bits 4 to 7 and the serial the rest: serial 3, tone 1
  // and 2 halvings make 0x312. Either small number would run into its neighbour from 16 on.
  const uint64_t key = (picture ? picture->Serial() : 0) << 8 | static_cast<uint64_t>(tone) << 4 | halvings;
  if (const auto found = slots.find(key); found != slots.end()) return found->second;

  Bitmap bitmap = PixelsOf(picture);
  // Toning precedes halving so that the averages are taken over multiplied colours, where clear
  // pixels add no tint.
  ApplyTone(bitmap, tone);
  for (int i = 0; i < halvings; ++i) bitmap = Halved(bitmap);
  // Upload runs before the slot is made, so a throw leaves no empty slot behind. The reference
  // stays good while other slots are added, until Clear.
  return slots[key] = Upload(bitmap);
}

void TextureCache::Trim() {
  if (Count(pages) > kMaxPages) Clear();
}

void TextureCache::Clear() {
  for (const Page& page : pages) SDL_DestroyTexture(page.texture);
  pages.clear();
  shelves.clear();
  slots.clear();
}

void TextureCache::UseNormalBlend(SDL_Texture* texture) {
  SetBlend(texture, SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
}

void TextureCache::UseBrighteningBlend(SDL_Texture* texture) {
  // Gives target * (1 + source): a source of 0.5 over 0.4 makes 0.6.
  SetBlend(texture, SDL_BLENDFACTOR_DST_COLOR, SDL_BLENDFACTOR_ONE);
}

TextureCache::Slot TextureCache::Upload(const Bitmap& bitmap) {
  const Bitmap padded = WithMargin(bitmap);
  Shelf& shelf = ShelfFor({padded.width, padded.height});
  const SDL_Rect place{shelf.usedWidth, shelf.top, padded.width, padded.height};
  shelf.usedWidth += padded.width;

  const Page& page = pages[shelf.page];
  SDL_UpdateTexture(page.texture, &place, padded.bytes.data(), padded.width * 4);
  const Vec2 size(page.size);
  // The slot leaves out the margin: a picture 100 wide placed at x = 0 on a page of 2048 starts at
  // 1/2048 and is 100/2048 wide.
  return {page.texture,
          {(place.x + 1) / size.x, (place.y + 1) / size.y, bitmap.width / size.x, bitmap.height / size.y}};
}

TextureCache::Shelf& TextureCache::ShelfFor(Cell size) {
  // Rounds up to the step, so 50 becomes 64.
  const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
  for (Shelf& shelf : shelves) {
    // At most a quarter of extra height is accepted: a height of 64 may go on shelves of 64 to 80.
    const bool suits = shelf.height >= height && shelf.height <= height + height / 4;
    if (suits && shelf.usedWidth + size.x <= pages[shelf.page].size.x) return shelf;
  }

  auto page = std::ranges::find_if(pages, [&](const Page& candidate) {
    return size.x <= candidate.size.x && candidate.usedHeight + height <= candidate.size.y;
  });
  if (page == pages.end()) {
    // A picture too large for an ordinary page gets a page grown to fit it.
    const Cell pageSize(std::max(kPageSize, size.x), std::max(kPageSize, height));
    SDL_Texture* texture =
        SDL_CreateTexture(device, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pageSize.x, pageSize.y);
    if (!texture) throw Error(Format("cannot make a texture: {0}", SDL_GetError()));
    page = pages.insert(pages.end(), {texture, pageSize});
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    UseNormalBlend(texture);
  }
  // An index is stored because adding a page may move the others in memory.
  shelves.push_back({static_cast<int>(page - pages.begin()), page->usedHeight, height});
  page->usedHeight += height;
  return shelves.back();
}

}  // namespace fern::platform
