#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct SDL_Surface;

namespace fern::platform {

// Pixels in memory, top row first: four bytes each (red, green, blue, opacity), the colours not multiplied by opacity.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> bytes;

  Bitmap() = default;
  // Transparent all over.
  Bitmap(int bitmapWidth, int bitmapHeight);

  // Reads PNG, JPEG or SVG; throws ParseError, with `name` in its text, for anything else.
  static Bitmap Decode(std::string_view file, std::string_view name);
  // Frees the surface. Throws Error with the library's complaint when there is none.
  static Bitmap Take(SDL_Surface* surface);
  std::string EncodePng() const;
  // Throws Error when the file cannot be written.
  void SavePng(const std::string& path) const;

  bool Empty() const { return bytes.empty(); }
  uint8_t* At(int x, int y) { return bytes.data() + (static_cast<size_t>(y) * width + x) * 4; }
  const uint8_t* At(int x, int y) const { return bytes.data() + (static_cast<size_t>(y) * width + x) * 4; }
};

}  // namespace fern::platform
