/*
 * Scales pictures into a grid of three columns and saves each run of up to twelve as one PNG.
 * Every surface goes through Own, which frees it at the end of its scope and turns a null from SDL
 * into an Error.
 */
#include "gallery/contact_sheet.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <memory>
#include <span>

#include "base/errors.h"
#include "base/format.h"

namespace fern {
namespace {

constexpr int kColumns = 3;
constexpr size_t kPerSheet = 12;
constexpr int kThumbnailWidth = 640;
constexpr int kGap = 6;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface Own(SDL_Surface* surface) {
  if (!surface) throw Error(SDL_GetError());
  return {surface, &SDL_FreeSurface};
}

Surface Load(const std::filesystem::path& path) {
  // SDL_SoftStretchLinear needs 32-bit surfaces of one format, so each picture is converted to
  // that of the sheet.
  return Own(SDL_ConvertSurfaceFormat(Own(IMG_Load(path.c_str())).get(), SDL_PIXELFORMAT_RGBA32, 0));
}

void WriteSheet(std::span<const std::filesystem::path> pictures, const std::string& path) {
  const Surface first = Load(pictures.front());
  // The first picture sets the height for all, 360 for one of 1920 by 1080; one of another shape
  // would be stretched to it.
  const int height = kThumbnailWidth * first->h / first->w;
  const int count = static_cast<int>(pictures.size());
  const int rows = (count + kColumns - 1) / kColumns;
  const Surface sheet = Own(SDL_CreateRGBSurfaceWithFormat(0, kColumns * (kThumbnailWidth + kGap),
                                                           rows * (height + kGap), 32, SDL_PIXELFORMAT_RGBA32));
  for (int i = 0; i < count; ++i) {
    const SDL_Rect place = {i % kColumns * (kThumbnailWidth + kGap), i / kColumns * (height + kGap), kThumbnailWidth,
                            height};
    SDL_SoftStretchLinear(Load(pictures[i]).get(), nullptr, sheet.get(), &place);
  }
  if (IMG_SavePNG(sheet.get(), path.c_str()) != 0) throw Error(SDL_GetError());
}

}  // namespace

void WriteContactSheets(const std::vector<std::filesystem::path>& pictures, const std::filesystem::path& name) {
  // 25 pictures make sheets of 12, 12 and 1. An empty list makes none, so WriteSheet can rely on a
  // first picture.
  for (size_t first = 0; first < pictures.size(); first += kPerSheet) {
    WriteSheet(std::span(pictures).subspan(first, std::min(kPerSheet, pictures.size() - first)),
               Format("{0}-{1}.png", name.string(), first / kPerSheet + 1));
  }
}

}  // namespace fern
