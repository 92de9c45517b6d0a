#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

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
    // 0 for the size of FirstPlacement on the first display.
    int width = 0;
    int height = 0;
    bool offscreen = false;  // needs no display, and serves for screenshots
    bool hidden = false;     // until Show
  };

  // Where the window stands on the desktop and how big it is, counted from the desktop's top left.
  struct Placement {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool maximized = false;

    // As "x,y,width,height,maximized"; FromText gives nothing for a text that is not one.
    std::string ToText() const;
    static std::optional<Placement> FromText(std::string_view text);
    bool operator==(const Placement&) const = default;
  };

  // Where the window first opens in a display's work area (the part that no panel or task bar takes). Where 1280 x 720
  // fits with room round it, it opens at that size in the middle; on a smaller display it takes the whole work area,
  // as wide as the screens lay out for (4:3 to 21:9), so that no desktop shows round it.
  static Placement FirstPlacement(const Placement& workArea);

  // Throws Error, with one clear line, when there is no display or no way to draw on it.
  explicit Window(const Options& options);
  ~Window();

  // The size and place that the player last gave the window; while it is maximized, those it comes back to.
  Placement GetPlacement() const;
  // Puts the window there, as far as a display shows it: too big, it shrinks to fit; off every display, it comes back
  // to the middle of the first.
  void Place(const Placement& placement);
  // Shows the window; one that opened over the whole work area is then fitted into it with the frame that the desktop
  // puts round it.
  void Show();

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

  // The scene as a PNG file of the logical screen's shape. Uses the open window, or else an offscreen one of its own,
  // that many pixels high.
  static void SaveScreenshot(const std::string& path, int height = 900);

 private:
  void Draw();
  void Submit();
  // Waits until the device has drawn what it was given.
  void Finish();
  void Close();

  SDL_Window* window = nullptr;
  Placement restored;  // the last placement while it was not maximized
  // Whether the window opened over the whole work area: once shown, its frame is fitted in too.
  bool fillsWorkArea = false;
  SDL_Renderer* device = nullptr;
  std::unique_ptr<TextureCache> textures;
  DrawList list;
};

}  // namespace fern::platform
