/*
 * Opens an SDL window with its renderer, draws frames into it and looks after its size and place.
 * Draw has the cameras fill the command list, and Submit finds all textures before sending runs of
 * like commands through Batch. Present shows the frame and Capture reads it back. SyncSize tells
 * Screen the current size and keeps in restored the place that a maximized window returns to.
 */
#include "platform/draw/window.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

#include "base/errors.h"
#include "base/format.h"
#include "base/lists.h"
#include "base/numbers.h"
#include "base/parse.h"
#include "base/text.h"
#include "platform/draw/camera.h"
#include "platform/draw/screen.h"
#include "platform/draw/texture_cache.h"

#ifdef __has_feature
#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#define FERN_CHECKS_LEAKS
#endif
#endif

namespace fern::platform {

namespace {

// Not owned. The constructor sets it once everything is open, and the destructor clears it if it
// still points to that window.
Window* openWindow = nullptr;

// The system's graphics drivers never free some of what they allocate, which is no leak of ours to report.
#ifdef FERN_CHECKS_LEAKS
using DriverCall = __lsan::ScopedDisabler;
#else
struct DriverCall {};
#endif

// Gathers commands for as long as they share a texture, a clip and a blend, and hands them to the device as one. A
// batch for measuring takes all of them, with the first texture and neither clip nor blend.
class Batch {
 public:
  enum class Kind { Drawing, Measuring };

  Batch(SDL_Renderer* renderer, const DrawList& drawList, Kind kind = Kind::Drawing)
      : device(renderer), list(drawList), measuring(kind == Kind::Measuring) {}

  void Add(const DrawList::Command& command, const TextureCache::Slot& slot) {
    if (measuring) {
      if (!texture) texture = slot.texture;
    } else {
      // Flush draws with the texture, clip and blend held here, so it must run before they change.
      if (slot.texture != texture || command.clip != clip || command.brighten != brighten) Flush();
      texture = slot.texture;
      clip = command.clip;
      brighten = command.brighten;
    }

    // A command's indices count from its own first corner, so they are moved past the corners
    // already gathered: after 4 of them, 0, 1, 2 become 4, 5, 6.
    const int base = Count(vertices);
    const int* index = list.Indices().data() + command.firstIndex;
    for (int i = 0; i < command.indexCount; ++i) indices.push_back(base + index[i]);
    const DrawList::Corner* corner = list.Corners().data() + command.firstCorner;
    for (int i = 0; i < command.cornerCount; ++i, ++corner) {
      // Texture coordinates are mapped into the slot: u = 0.5 in an area at 0.25 with width 0.5
      // gives 0.5. v runs upward but texture rows run down, hence 1 - v. Clamping keeps neighbours
      // on the page from showing.
      vertices.push_back({{corner->x, corner->y},
                          {corner->r, corner->g, corner->b, corner->a},
                          {slot.area.x + Clamp01(corner->u) * slot.area.width,
                           slot.area.y + (1 - Clamp01(corner->v)) * slot.area.height}});
    }
  }

  // Empties the batch even when the clip leaves nothing to draw, so those corners never join the
  // next run.
  void Flush() {
    if (!indices.empty() && ApplyClip()) {
      if (brighten) TextureCache::UseBrighteningBlend(texture);
      SDL_RenderGeometry(device, texture, vertices.data(), Count(vertices), indices.data(), Count(indices));
      // The blend belongs to the texture, which many pictures share, so the normal one is put back
      // at once.
      if (brighten) TextureCache::UseNormalBlend(texture);
    }
    vertices.clear();
    indices.clear();
  }

 private:
  // False when the clip leaves nothing.
  bool ApplyClip() const {
    if (!clip) return SDL_RenderSetClipRect(device, nullptr) == 0;
    const int left = RoundToInt(clip->x);
    const int top = RoundToInt(clip->y);
    // The edges are rounded, not the width, so clips with a common edge meet without a gap: 0.4 to
    // 2.6 becomes 0 to 3.
    const SDL_Rect pixels{left, top, RoundToInt(clip->Max().x) - left, RoundToInt(clip->Max().y) - top};
    return !SDL_RectEmpty(&pixels) && SDL_RenderSetClipRect(device, &pixels) == 0;
  }

  SDL_Renderer* device;
  // The list must outlive the batch and keep its commands until the last Add.
  const DrawList& list;
  const bool measuring;
  SDL_Texture* texture = nullptr;
  std::optional<Rect> clip;
  bool brighten = false;
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
};

// The texture of each command of the list, uploading what is not on the device yet. Uploading makes the device finish
// what it was given, so all uploads come before any drawing.
std::vector<const TextureCache::Slot*> SlotsOf(TextureCache& textures, const DrawList& list) {
  // These point into the cache, so it must not be trimmed or cleared while they are in use.
  std::vector<const TextureCache::Slot*> slots;
  slots.reserve(list.Commands().size());
  for (const DrawList::Command& command : list.Commands()) {
    slots.push_back(&textures.Get(command.picture, command.tone, command.halvings));
  }
  return slots;
}

double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// In pixels, which on a dense display can be more than the window's own units.
Cell OutputSize(SDL_Renderer* device) {
  Cell size(0, 0);
  SDL_GetRendererOutputSize(device, &size.x, &size.y);
  return size;
}

// The smallest window that the game's screens are laid out for, and the size that it opens at where that fits with room
// round it.
constexpr int kSmallestWidth = 1024;
constexpr int kSmallestHeight = 576;
constexpr int kFirstWidth = 1280;
constexpr int kFirstHeight = 720;

SDL_Rect UsableBounds(int display) {
  SDL_Rect bounds{0, 0, kFirstWidth, kFirstHeight};
  // Without the area free of panels the whole display is taken, and failing that the first size at
  // the origin.
  if (SDL_GetDisplayUsableBounds(display, &bounds) != 0) SDL_GetDisplayBounds(display, &bounds);
  return bounds;
}

// The widest and the narrowest shapes that the screens are laid out for.
constexpr float kWidestShape = 21.0f / 9;
constexpr float kNarrowestShape = 4.0f / 3;

// The display that holds the middle of the rectangle, or -1.
int DisplayHolding(const SDL_Rect& rect) {
  const SDL_Point middle{rect.x + rect.w / 2, rect.y + rect.h / 2};
  for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
    SDL_Rect bounds;
    if (SDL_GetDisplayBounds(display, &bounds) == 0 && SDL_PointInRect(&middle, &bounds)) return display;
  }
  // Happens, for instance, when a stored place was on a display that is no longer connected.
  return -1;
}

bool IsOffscreenDriver() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return driver == "offscreen" || driver == "dummy";
}

}  // namespace

// Once video has started, each failure calls Close before throwing, because the destructor does
// not run for an object whose constructor throws.
Window::Window(const Options& options) {
  [[maybe_unused]] DriverCall call;
  // The driver is chosen when video starts, so the hint comes first; its priority beats the
  // environment variable.
  if (options.offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // Leaves SIGINT and SIGTERM to the program; the library would otherwise turn them into quit
  // events.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw Error(Format("no display: {0}", SDL_GetError()));
  // With no display to be found, the library falls back to drawing where nobody can see.
  if (IsOffscreenDriver() && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
    Close();
    throw Error("no display: neither X11 nor Wayland is running");
  }

  Uint32 flags = options.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
  const bool sized = options.width > 0 && options.height > 0;
  const SDL_Rect bounds = UsableBounds(0);
  const Placement first = FirstPlacement({bounds.x, bounds.y, bounds.w, bounds.h, false});
  const Cell size = sized ? Cell(options.width, options.height) : Cell(first.width, first.height);
  // Remembered for Show, which makes room for the desktop's frame once its size is known.
  fillsWorkArea = !sized && !options.offscreen && first.width == bounds.w && first.height == bounds.h;
  const int x = sized ? static_cast<int>(SDL_WINDOWPOS_CENTERED) : first.x;
  const int y = sized ? static_cast<int>(SDL_WINDOWPOS_CENTERED) : first.y;
  window = SDL_CreateWindow(options.title.c_str(), x, y, size.x, size.y, flags);
  if (window && !options.offscreen) {
    // The minimum is never above the opening size: a window opened at 800 by 500 gets that as its
    // minimum.
    SDL_SetWindowMinimumSize(window, std::min(size.x, kSmallestWidth), std::min(size.y, kSmallestHeight));
  }
  if (window) device = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (!device) {
    // Copied before Close, whose own calls may replace the library's error text.
    const std::string reason = SDL_GetError();
    Close();
    throw Error(Format("cannot open a window with OpenGL: {0}", reason));
  }
  textures = std::make_unique<TextureCache>(device);
  openWindow = this;
  if (!options.offscreen) SyncSize();
  restored = GetPlacement();
}

// Picks the first size if it fits in nine tenths of the area, or else the whole area cut to the
// allowed shapes, and centres it. An area of 1920 by 1040 gives 1280 by 720 at (320, 160); one of
// 1366 by 728 is filled.
Window::Placement Window::FirstPlacement(const Placement& workArea) {
  Placement placement = workArea;
  placement.maximized = false;
  if (workArea.width * 0.9f >= kFirstWidth && workArea.height * 0.9f >= kFirstHeight) {
    placement.width = kFirstWidth;
    placement.height = kFirstHeight;
  } else if (workArea.width > workArea.height * kWidestShape) {
    // An area of 1200 by 300 is too wide, so the width becomes 700.
    placement.width = std::max(1, RoundToInt(workArea.height * kWidestShape));
  } else if (workArea.width < workArea.height * kNarrowestShape) {
    placement.height = std::max(1, RoundToInt(workArea.width / kNarrowestShape));
  }
  placement.x = workArea.x + (workArea.width - placement.width) / 2;
  placement.y = workArea.y + (workArea.height - placement.height) / 2;
  return placement;
}

std::string Window::Placement::ToText() const {
  return Format("{0},{1},{2},{3},{4}", x, y, width, height, maximized ? 1 : 0);
}

// Reads back what ToText writes, such as 10,20,1280,720,0. A wrong count, a part that is no
// number, a size not above zero or a last part other than 0 or 1 gives nothing. x and y may be
// negative, as displays can lie left of or above the main one.
std::optional<Window::Placement> Window::Placement::FromText(std::string_view text) {
  const std::vector<std::string_view> parts = Split(text, ',');
  if (parts.size() != 5) return std::nullopt;
  std::optional<int> numbers[5];
  for (size_t i = 0; i < parts.size(); ++i) numbers[i] = TryParseInt(parts[i]);
  if (!std::ranges::all_of(numbers, [](const std::optional<int>& number) { return number.has_value(); })) {
    return std::nullopt;
  }
  if (*numbers[2] <= 0 || *numbers[3] <= 0 || (*numbers[4] != 0 && *numbers[4] != 1)) return std::nullopt;
  return Placement{*numbers[0], *numbers[1], *numbers[2], *numbers[3], *numbers[4] == 1};
}

Window::Placement Window::GetPlacement() const {
  const bool maximized = SDL_GetWindowFlags(window) & SDL_WINDOW_MAXIMIZED;
  // The system would report the maximized size here, so the place from before comes from restored.
  if (maximized) return {restored.x, restored.y, restored.width, restored.height, true};
  Placement placement;
  SDL_GetWindowPosition(window, &placement.x, &placement.y);
  SDL_GetWindowSize(window, &placement.width, &placement.height);
  return placement;
}

// Fits a wanted place to the display that holds its middle, or centres it on the first display
// when none does, then applies it.
void Window::Place(const Placement& placement) {
  [[maybe_unused]] DriverCall call;
  // A place given explicitly overrides the filling that Show would do.
  fillsWorkArea = false;
  SDL_Rect rect{placement.x, placement.y, placement.width, placement.height};
  const int display = DisplayHolding(rect);
  const SDL_Rect bounds = UsableBounds(std::max(display, 0));
  // No smaller than the window may be made: on a small display that is the first size, below the smallest that the
  // screens are laid out for, and a window left at that size comes back at it, where it was.
  int smallestWidth = 0;
  int smallestHeight = 0;
  SDL_GetWindowMinimumSize(window, &smallestWidth, &smallestHeight);
  // The lower limit is itself held to the display, as clamp needs its limits in order: a minimum
  // of 1024 on an 800 wide display gives exactly 800.
  rect.w = std::clamp(rect.w, std::min(std::max(smallestWidth, 1), bounds.w), bounds.w);
  rect.h = std::clamp(rect.h, std::min(std::max(smallestHeight, 1), bounds.h), bounds.h);
  if (display < 0) {
    rect.x = bounds.x + (bounds.w - rect.w) / 2;
    rect.y = bounds.y + (bounds.h - rect.h) / 2;
  } else {
    // Moves the window wholly inside: x = 1200 with width 1280 on a 1920 wide display becomes 640.
    // The size was limited first, so there is always room.
    rect.x = std::clamp(rect.x, bounds.x, bounds.x + bounds.w - rect.w);
    rect.y = std::clamp(rect.y, bounds.y, bounds.y + bounds.h - rect.h);
  }
  // Leaves the maximized state first, so that the size and position go to the ordinary window.
  SDL_RestoreWindow(window);
  SDL_SetWindowSize(window, rect.w, rect.h);
  SDL_SetWindowPosition(window, rect.x, rect.y);
  // Set before maximizing, since SyncSize leaves restored alone while the window is maximized.
  restored = {rect.x, rect.y, rect.w, rect.h, false};
  if (placement.maximized) SDL_MaximizeWindow(window);
  SyncSize();
}

void Window::Show() {
  [[maybe_unused]] DriverCall call;
  SDL_ShowWindow(window);
  // The desktop's frame is known only once the window shows; where there is none (no window manager), it is nothing.
  int top = 0;
  int left = 0;
  int bottom = 0;
  int right = 0;
  // The exchange clears the flag, so the fitting is tried at one Show only.
  if (std::exchange(fillsWorkArea, false) && SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) == 0 &&
      top + left + bottom + right > 0) {
    const SDL_Rect bounds = UsableBounds(std::max(SDL_GetWindowDisplayIndex(window), 0));
    // The window's size does not include its frame: 1366 by 728 with 30 on top and 1 on the other
    // sides leaves 1364 by 697.
    SDL_SetWindowSize(window, std::max(1, bounds.w - left - right), std::max(1, bounds.h - top - bottom));
    SDL_SetWindowPosition(window, bounds.x + left, bounds.y + top);
  }
  SyncSize();
}

Window::~Window() {
  if (openWindow == this) openWindow = nullptr;
  Close();
}

void Window::SyncSize() {
  // A maximized or minimized window does not overwrite the place to return to.
  if (!(SDL_GetWindowFlags(window) & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED))) {
    SDL_GetWindowPosition(window, &restored.x, &restored.y);
    SDL_GetWindowSize(window, &restored.width, &restored.height);
  }
  Cell size(0, 0);
  SDL_GetWindowSize(window, &size.x, &size.y);
  Screen::SetWindowSize(size.x, size.y);
}

void Window::Present() {
  if (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) return;
  Draw();
  [[maybe_unused]] DriverCall call;
  SDL_RenderPresent(device);
}

// Draws anew and reads before any present, because the contents of the back buffer are not kept
// after one.
Bitmap Window::Capture() {
  Draw();
  [[maybe_unused]] DriverCall call;
  const Cell size = OutputSize(device);
  Bitmap bitmap(size.x, size.y);
  if (SDL_RenderReadPixels(device, nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.bytes.data(), size.x * 4) != 0) {
    throw Error(Format("cannot read the window: {0}", SDL_GetError()));
  }
  return bitmap;
}

// Times a whole frame, then the same triangles sent in one call; the gap is what preparing the
// frame and splitting it into batches cost. Both spans end in Finish, so the device's own work is
// counted.
Window::DrawTimes Window::MeasureDraw() {
  DrawTimes times;
  auto start = std::chrono::steady_clock::now();
  Draw();
  Finish();
  times.frame = SecondsSince(start);

  [[maybe_unused]] DriverCall call;
  // Draw has already looked up these textures, and the batch is filled before the clock restarts,
  // so neither counts in the second time.
  const std::vector<const TextureCache::Slot*> slots = SlotsOf(*textures, list);
  Batch whole(device, list, Batch::Kind::Measuring);
  for (size_t i = 0; i < slots.size(); ++i) whole.Add(list.Commands()[i], *slots[i]);
  start = std::chrono::steady_clock::now();
  SDL_RenderClear(device);
  whole.Flush();
  Finish();
  times.oneCall = SecondsSince(start);
  return times;
}

void Window::Finish() {
  [[maybe_unused]] DriverCall call;
  // Reading a pixel back waits for all drawing before it.
  const SDL_Rect pixel{0, 0, 1, 1};
  uint32_t colour = 0;
  SDL_RenderReadPixels(device, &pixel, SDL_PIXELFORMAT_RGBA32, &colour, 4);
}

void Window::SaveScreenshot(const std::string& path, int height) {
  // An open window is captured at its own size, and the height counts only for the temporary
  // window below: 720 at an aspect of 16:9 gives a width of 1280.
  if (openWindow) return openWindow->Capture().SavePng(path);
  Window({"", RoundToInt(height * Screen::Aspect()), height, true}).Capture().SavePng(path);
}

void Window::Draw() {
  // Trimming comes before Submit collects slots, which it could otherwise leave pointing at
  // nothing.
  textures->Trim();
  list.Clear();
  const std::vector<Camera*> cameras = Camera::InDrawingOrder();
  for (Camera* camera : cameras) camera->Draw(list, Vec2(OutputSize(device)));

  // The first camera in drawing order gives the background, black if there is none; channels go
  // from 0..1 to 0..255.
  const Color background = (cameras.empty() ? Color::Black() : cameras.front()->backgroundColor) * 255;
  SDL_SetRenderDrawColor(device, ToInt(background.r), ToInt(background.g), ToInt(background.b), SDL_ALPHA_OPAQUE);
  SDL_RenderClear(device);
  Submit();
}

void Window::Submit() {
  [[maybe_unused]] DriverCall call;
  const std::vector<const TextureCache::Slot*> slots = SlotsOf(*textures, list);
  Batch batch(device, list);
  for (size_t i = 0; i < slots.size(); ++i) batch.Add(list.Commands()[i], *slots[i]);
  // Add flushes only when something changes, so the last run is still waiting here.
  batch.Flush();
  // The clip of the last run would otherwise stay on the device.
  SDL_RenderSetClipRect(device, nullptr);
}

// The textures go before the renderer, which would destroy them itself and leave the cache with
// dead pointers. The constructor also calls this on a partly opened window, hence the null checks.
void Window::Close() {
  textures.reset();
  if (device) SDL_DestroyRenderer(device);
  if (window) SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace fern::platform
