#pragma once

#include <memory>
#include <string>

#include "platform/draw/bitmap.h"
#include "platform/draw/draw_list.h"

struct SDL_Renderer;
struct SDL_Window;

namespace fern::platform {

class TextureCache;

// The game's window, into which the scene's cameras are drawn. Nothing else in the engine needs one.
class Window {
 public:
  struct Options {
    std::string title;
    int width = 1280;
    int height = 720;
    bool offscreen = false;  // needs no display, and serves for screenshots
  };

  // Throws Error, with one clear line, when there is no display or no way to draw on it.
  explicit Window(const Options& options);
  ~Window();

  // Tells Screen of the window's size; call it before a frame's input is read.
  void SyncSize();
  // Draws the scene and shows it.
  void Present();
  // Draws the scene and gives its pixels.
  Bitmap Capture();

  // Seconds that the device took, each time until it had finished: to draw the scene as Present does, and to take the
  // same triangles again in one call with one texture, which is as fast as drawing them can be. For measuring.
  struct DrawTimes {
    double frame = 0;
    double oneCall = 0;
  };
  DrawTimes MeasureDraw();

  // The scene as a PNG file of the logical screen's shape. Uses the open window, or else an offscreen one of its own.
  static void SaveScreenshot(const std::string& path);

 private:
  void Draw();
  void Submit();
  // Waits until the device has drawn what it was given.
  void Finish();
  void Close();

  SDL_Window* window = nullptr;
  SDL_Renderer* device = nullptr;
  std::unique_ptr<TextureCache> textures;
  DrawList list;
};

}  // namespace fern::platform
