/*
 * Turns pictures, sliced or tiled rectangles and loose triangles into one list of commands,
 * corners and indices. SetView comes first and SetTransform after it, because corners are moved to
 * target pixels as they are added. The Add methods build a Mesh, AddMesh splits its look into
 * passes, and AddPass writes a command for each pass, with its own copy of the corners since their
 * colours differ. The clip in force at that moment goes with the command. Clear empties the output
 * but leaves view, transform and clips alone.
 */
#include "platform/draw/draw_list.h"

#include <algorithm>
#include <cmath>

#include "base/lists.h"
#include "base/numbers.h"
#include "platform/draw/picture.h"

namespace fern::platform {

// Triangles as a renderer hands them in.
struct DrawList::Mesh {
  const Picture* picture;
  // Both spans only refer to the caller's arrays, so a Mesh must not outlive the call it is made
  // for.
  std::span<const Vertex> vertices;
  std::span<const int> triangles;
  int halvings = 0;
};

// One drawing of a mesh. There are no programmable shaders, so a look is one or more passes over each other.
struct DrawList::Pass {
  Tone tone = Tone::Normal;
  Color tint;
  bool opaque = false;  // whether to ignore the vertices' own alpha
  bool additive = false;
  bool brighten = false;
};

namespace {

// Two triangles that share the diagonal from corner 0 to corner 2, for corners listed in order
// round the edge.
constexpr int kQuad[] = {0, 1, 2, 0, 2, 3};
constexpr int kMaxHalvings = 3;
// A tile smaller than this share of its area is stretched rather than repeated without end.
constexpr float kSmallestTile = 1.0f / 256;

constexpr Color kWitheredTint{0.80f, 0.76f, 0.86f, 1};
constexpr Color kSunkenTint{0.78f, 0.72f, 0.62f, 0.7f};
constexpr Color kHighlightTint{1, 0.96f, 0.8f, 0.3f};
constexpr float kGhostPallor = 0.35f;

// A stretch of one axis, and the stretch of the picture that covers it.
struct Span {
  float from, length, uvFrom, uvLength;
};

// Cuts one axis into its two borders and the middle.
std::vector<Span> CutAxis(float from, float length, float pixels, float low, float high, float unitsPerPixel,
                          bool tiled) {
  const float borders = (low + high) * unitsPerPixel;
  // Borders that do not fit shrink by one factor and leave no middle: 30 and 10 units on a length
  // of 20 become 15 and 5.
  const float squeeze = borders > length && borders > 0 ? length / borders : 1;
  const float lowLength = low * unitsPerPixel * squeeze;
  const float highLength = high * unitsPerPixel * squeeze;
  const float middle = length - lowLength - highLength;
  const float middlePixels = pixels - low - high;

  std::vector<Span> spans;
  if (lowLength > 0) spans.push_back({from, lowLength, 0, low / pixels});
  // This limits an axis to about 256 tiles. It also catches a picture whose borders leave no
  // middle pixels, where a step of 0 would keep the loop below from ending.
  const bool repeats = tiled && middlePixels * unitsPerPixel > middle * kSmallestTile;
  const float step = repeats ? middlePixels * unitsPerPixel : middle;
  for (float done = 0; done < middle; done += step) {
    // The last tile may be cut short, and its share of the picture with it: a middle of 2.5 with a
    // step of 1 gives parts of 1, 1 and 0.5, the last showing half of the middle pixels. When
    // stretched, the step is the whole middle and the loop runs once.
    const float part = std::min(step, middle - done);
    spans.push_back({from + lowLength + done, part, low / pixels, middlePixels / pixels * part / step});
  }
  if (highLength > 0) spans.push_back({from + length - highLength, highLength, 1 - high / pixels, high / pixels});
  return spans;
}

void AppendQuad(std::vector<Vertex>& vertices, std::vector<int>& triangles, Span x, Span y, Color color) {
  // The indices go in before the vertices, while Count(vertices) is still the number of the quad's
  // first corner.
  for (const int corner : kQuad) triangles.push_back(Count(vertices) + corner);
  vertices.push_back({{x.from, y.from}, {x.uvFrom, y.uvFrom}, color});
  vertices.push_back({{x.from + x.length, y.from}, {x.uvFrom + x.uvLength, y.uvFrom}, color});
  vertices.push_back({{x.from + x.length, y.from + y.length}, {x.uvFrom + x.uvLength, y.uvFrom + y.uvLength}, color});
  vertices.push_back({{x.from, y.from + y.length}, {x.uvFrom, y.uvFrom + y.uvLength}, color});
}

uint8_t ToByte(float share) { return share > 0 ? static_cast<uint8_t>(Clamp01(share) * 255 + 0.5f) : 0; }

int HalvingsFor(float shownPixels, float ownPixels) {
  int halvings = 0;
  // Halves only while the picture is shown at 52 percent of its current size or less. 100 pixels
  // shown at 30 are halved once: 30 is within 52, but not within the 26 that the next step asks
  // for.
  while (halvings < kMaxHalvings && shownPixels <= ownPixels * 0.52f) {
    ownPixels /= 2;
    ++halvings;
  }
  return halvings;
}

}  // namespace

void DrawList::SetView(const Rect& worldView, Vec2 targetPixels) {
  view = worldView;
  const Vec2 scale = targetPixels / view.Size();
  // World y runs up and target y runs down, hence the minus: the view's top edge lands on 0 and
  // its bottom edge on targetPixels.y.
  worldToTarget = {{scale.x, 0}, {0, -scale.y}, {-view.x * scale.x, view.Max().y * scale.y}};
  clips.clear();
  // Back to the identity, which also renews toTarget and pixelsPerUnit; both derive from the
  // worldToTarget just changed.
  SetTransform({});
}

Rect DrawList::View() const { return clips.empty() ? view : clips.back(); }

void DrawList::SetTransform(const Affine& localToWorld) {
  toWorld = localToWorld;
  toTarget = worldToTarget * toWorld;
  // Under uneven scaling the longer axis counts.
  pixelsPerUnit = toTarget.Scale();
}

bool DrawList::IsVisible(const Rect& local) const {
  const Rect shown = Intersection(toWorld.Apply(local), View());
  // Strict, so a rectangle that only touches the edge of the view, or meets an empty clip, is not
  // visible.
  return shown.width > 0 && shown.height > 0;
}

// Each clip is already cut by the one below it, so the top of the stack is the whole clip and
// popping brings back the former one.
void DrawList::PushClip(const Rect& world) { clips.push_back(Intersection(View(), world)); }

void DrawList::PopClip() {
  if (!clips.empty()) clips.pop_back();
}

void DrawList::AddPicture(const Picture* picture, const Rect& rect, Color color, const Look& look, const Rect& uv) {
  const auto [shown, shownUV] = CutToView(rect, uv);
  const float right = shown.x + shown.width;
  const float top = shown.y + shown.height;
  const Vertex vertices[] = {{{shown.x, shown.y}, {shownUV.x, shownUV.y}, color},
                             {{right, shown.y}, {shownUV.x + shownUV.width, shownUV.y}, color},
                             {{right, top}, {shownUV.x + shownUV.width, shownUV.y + shownUV.height}, color},
                             {{shown.x, top}, {shownUV.x, shownUV.y + shownUV.height}, color}};
  Mesh mesh{picture, vertices, kQuad};
  if (picture) {
    const Vec2 own = picture->Size();
    // Measured on the whole rectangle and uv rather than the cut ones, so cutting does not change
    // how far the picture is halved. The axis that allows fewer halvings decides, to keep its
    // detail.
    mesh.halvings = std::min(HalvingsFor(std::abs(rect.width) * pixelsPerUnit, own.x * std::abs(uv.width)),
                             HalvingsFor(std::abs(rect.height) * pixelsPerUnit, own.y * std::abs(uv.height)));
  }
  AddMesh(mesh, look);
}

// The device takes corners only within a fixed range of pixels: one far beyond it, as of the tutorial's curtain
// stretched over the whole map, wraps round, and the picture is not drawn at all. An upright picture that reaches more
// than a view's width or height past the view is cut back to that, with its picture cut alike; one that reaches less
// far is handed on as it is, so that every other picture draws exactly as it did.
std::pair<Rect, Rect> DrawList::CutToView(const Rect& rect, const Rect& uv) const {
  // The cut is made along local x and y, which match the view's edges only when nothing is turned
  // or skewed. An empty rectangle is left alone too, as its size is a divisor below.
  if (!(rect.width > 0 && rect.height > 0) || toWorld.xAxis.y != 0 || toWorld.yAxis.x != 0) return {rect, uv};
  const Rect seen = toWorld.Inverse().Apply(View());
  const Vec2 reach = seen.Size();
  const Vec2 low = glm::max(rect.Min(), seen.Min() - reach);
  const Vec2 high = glm::min(rect.Max(), seen.Max() + reach);
  if (low == rect.Min() && high == rect.Max()) return {rect, uv};
  // Nothing remains when the picture lies wholly out of reach, or when the transform flattens the
  // plane and its inverse makes `seen` empty. It is then handed on uncut.
  if (!(high.x > low.x && high.y > low.y)) return {rect, uv};
  // The cut as shares of the rectangle. If 0 to 10 is seen, the limits are -10 and 20; a rectangle
  // from -90 to 110 is cut at 80 / 200 = 0.4 and 110 / 200 = 0.55, and the same shares are taken
  // of uv.
  const Vec2 from = (low - rect.Min()) / rect.Size();
  const Vec2 to = (high - rect.Min()) / rect.Size();
  const Rect cut{uv.x + from.x * uv.width, uv.y + from.y * uv.height, (to.x - from.x) * uv.width,
                 (to.y - from.y) * uv.height};
  return {Rect::FromCorners(low, high), cut};
}

void DrawList::AddSliced(const Picture& picture, const Rect& rect, float unitsPerPixel, Color color, const Look& look) {
  AddPatches(picture, rect, unitsPerPixel, color, look, false);
}

void DrawList::AddTiled(const Picture& picture, const Rect& rect, float unitsPerPixel, Color color, const Look& look) {
  AddPatches(picture, rect, unitsPerPixel, color, look, true);
}

void DrawList::AddTriangles(const Picture* picture, std::span<const Vertex> vertices, std::span<const int> triangles,
                            const Look& look) {
  // Halvings stay at 0 here and in AddPatches; only AddPicture works out how small its picture is
  // shown.
  AddMesh({picture, vertices, triangles}, look);
}

void DrawList::Clear() {
  // Commands hold positions in the other two lists, so all three must be emptied together.
  commands.clear();
  corners.clear();
  indices.clear();
}

void DrawList::AddPatches(const Picture& picture, const Rect& rect, float unitsPerPixel, Color color, const Look& look,
                          bool tiled) {
  // An infinite size passes the first test, but would make part / step in CutAxis infinity over
  // infinity.
  if (!(rect.width > 0 && rect.height > 0) || !std::isfinite(rect.width + rect.height)) return;
  const Border& border = picture.border;
  const Vec2 size = picture.Size();
  // Unless tiled, an axis has at most three spans, so a bordered picture makes up to nine quads.
  const auto columns = CutAxis(rect.x, rect.width, size.x, border.left, border.right, unitsPerPixel, tiled);
  const auto rows = CutAxis(rect.y, rect.height, size.y, border.bottom, border.top, unitsPerPixel, tiled);

  std::vector<Vertex> vertices;
  std::vector<int> triangles;
  for (const Span& row : rows) {
    for (const Span& column : columns) AppendQuad(vertices, triangles, column, row, color);
  }
  AddMesh({&picture, vertices, triangles}, look);
}

void DrawList::AddMesh(const Mesh& mesh, const Look& look) {
  if (mesh.vertices.empty() || mesh.triangles.empty()) return;
  // A ghost overrides the rest of the look: shading, saturation and highlight are not consulted,
  // and the vertices' own alpha is ignored.
  if (look.ghost > 0) {
    AddPass(mesh, {.tint = Color().WithAlpha(look.ghost), .opaque = true});
    AddPass(mesh, {.tone = Tone::Silhouette, .tint = Color().WithAlpha(look.ghost * kGhostPallor), .opaque = true});
    return;
  }

  if (look.shading == Shading::Cutout) return AddPass(mesh, {.tone = Tone::Inverse});

  const bool vital = look.shading == Shading::Vitality;
  float saturation = look.saturation;
  // Vitality takes the vertices' alpha as a measure of colour, not of opacity, which is why its
  // passes are opaque. The first vertex speaks for the whole mesh.
  if (vital) saturation *= Clamp01(mesh.vertices[0].color.a);
  if (look.shading == Shading::Grey) saturation = 0;
  const Color tint = look.shading == Shading::Sunken ? kSunkenTint : Color();

  // Grey goes underneath and colour over it at the strength of the saturation: at 0.25 a full grey
  // pass is covered by a quarter of colour. At 0 or 1 one of the two is left out.
  if (saturation < 1) {
    AddPass(mesh, {.tone = Tone::Grey, .tint = look.shading == Shading::Grey ? tint : kWitheredTint, .opaque = vital});
  }
  if (saturation > 0) {
    AddPass(mesh, {.tint = tint.WithAlpha(tint.a * saturation),
                   .opaque = vital,
                   .additive = look.shading == Shading::Additive,
                   .brighten = look.shading == Shading::Brighten});
  }
  // Comes last, so that its light is added on top of the passes before it.
  if (look.highlight > 0) {
    AddPass(mesh, {.tone = Tone::Silhouette,
                   .tint = kHighlightTint.WithAlpha(kHighlightTint.a * look.highlight),
                   .opaque = vital,
                   .additive = true});
  }
}

void DrawList::AddPass(const Mesh& mesh, const Pass& pass) {
  const auto unseen = [](const Vertex& vertex) { return vertex.color.a <= 0; };
  // An opaque pass does not use the vertices' alpha, so it has something to draw even where they
  // are all clear.
  if (!pass.opaque && std::ranges::all_of(mesh.vertices, unseen)) return;

  Command command{mesh.picture, pass.tone, mesh.halvings, pass.brighten, std::nullopt, Count(corners)};
  command.cornerCount = Count(mesh.vertices);
  command.firstIndex = Count(indices);
  command.indexCount = Count(mesh.triangles);
  // Converted now, because a later SetView replaces worldToTarget.
  if (!clips.empty()) command.clip = worldToTarget.Apply(clips.back());
  commands.push_back(command);

  for (const Vertex& vertex : mesh.vertices) {
    Color color = vertex.color;
    // The weights add up to 1, so a colour that is already grey keeps its brightness. This comes
    // before the tint, which would otherwise lose its hue.
    if (pass.tone == Tone::Grey) color.r = color.g = color.b = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
    color = color.WithAlpha(pass.opaque ? 1 : Clamp01(color.a)) * pass.tint;
    const Vec2 at = toTarget.Apply(vertex.position);
    // With opacity multiplied in, a corner that covers nothing only adds its light.
    corners.push_back({at.x, at.y, ToByte(color.r * color.a), ToByte(color.g * color.a), ToByte(color.b * color.a),
                       ToByte(pass.additive ? 0 : color.a), vertex.uv.x, vertex.uv.y});
  }
  // Copied unchanged: they count from the command's firstCorner, not from the start of `corners`.
  indices.insert(indices.end(), mesh.triangles.begin(), mesh.triangles.end());
}

}  // namespace fern::platform
