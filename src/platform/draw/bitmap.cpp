/*
 * Moves pictures between encoded files and plain RGBA bytes by way of SDL. Decode hands its
 * surface to Take, which converts it to one fixed format and copies it out; SavePng writes what
 * EncodePng returns. Surfaces sit in a unique_ptr, so the throwing paths free them too.
 */
#include "platform/draw/bitmap.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstring>
#include <memory>

#include "base/errors.h"
#include "base/format.h"
#include "platform/app/files.h"

namespace fern::platform {

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

}  // namespace

// Widened to size_t before multiplying, so that a large picture does not overflow int. The vector
// fills itself with zeros, which is what makes the bitmap transparent.
Bitmap::Bitmap(int bitmapWidth, int bitmapHeight)
    : width(bitmapWidth), height(bitmapHeight), bytes(static_cast<size_t>(bitmapWidth) * bitmapHeight * 4) {}

Bitmap Bitmap::Decode(std::string_view file, std::string_view name) {
  // The 1 has SDL_image close the stream, also when loading fails, so only the surface is left to
  // free.
  SDL_Surface* surface = IMG_Load_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1);
  if (!surface) throw ParseError(Format("{0}: not a picture: {1}", name, IMG_GetError()));
  return Take(surface);
}

Bitmap Bitmap::Take(SDL_Surface* surface) {
  if (!surface) throw Error(SDL_GetError());
  // Owned before the conversion is tried, so a failed conversion still frees it.
  const Surface original(surface, SDL_FreeSurface);
  const Surface converted(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  if (!converted) throw Error(SDL_GetError());

  Bitmap bitmap(converted->w, converted->h);
  if (bitmap.Empty()) return bitmap;
  for (int y = 0; y < bitmap.height; ++y) {
    // Copied row by row, as a surface's rows may be padded: its pitch can be more than width * 4.
    std::memcpy(bitmap.At(0, y), static_cast<const uint8_t*>(converted->pixels) + y * converted->pitch,
                static_cast<size_t>(bitmap.width) * 4);
  }
  return bitmap;
}

std::string Bitmap::EncodePng() const {
  // The surface borrows `bytes` without copying them, so they must outlive it.
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(bytes.data()), width, height, 32,
                                                           width * 4, SDL_PIXELFORMAT_RGBA32),
                        SDL_FreeSurface);
  // Even noise packs into less than this.
  std::string png(bytes.size() * 2 + 1024, '\0');
  SDL_RWops* stream = SDL_RWFromMem(png.data(), static_cast<int>(png.size()));
  // The 0 keeps the stream open, since its position is still needed below.
  const bool written = surface && IMG_SavePNG_RW(surface.get(), stream, 0) == 0;
  // The write position is the length of the PNG, and has to be read before the stream is closed.
  png.resize(SDL_RWtell(stream));
  SDL_RWclose(stream);
  if (!written) throw Error(Format("cannot encode a picture: {0}", SDL_GetError()));
  return png;
}

void Bitmap::SavePng(const std::string& path) const {
  if (!Files::Write(std::filesystem::absolute(path), EncodePng())) throw Error(Format("cannot write {0}", path));
}

}  // namespace fern::platform
