/*
 * Paints a recipe's layers into one raster and packs it with its pivot and border. Each layer's
 * source decides how it is drawn: as a drawing, another picture, lettering or an emoji. Layers are
 * laid over each other in order, and the options of the whole picture are applied after that. The
 * raster's origin is the pivot and its y runs downwards, while the options count y upwards, hence
 * the changes of sign. The maps of drawings and recipes must be filled beforehand, and Fingerprint
 * must come before Bake, since only it stops endless nesting.
 */
#include "pack/art/painter.h"

#include <algorithm>
#include <cmath>

#include "base/errors.h"
#include "base/format.h"
#include "base/lists.h"
#include "base/numbers.h"
#include "base/parse.h"
#include "pack/art/drawing.h"
#include "platform/draw/packed_art.h"
#include "platform/text/font.h"
#include "platform/text/font_face.h"

namespace fern::pack {

namespace {

// The outermost picture has depth 0, so nine levels pass and the tenth throws.
constexpr int kMaxNesting = 8;
constexpr int kEmojiSize = 128;
constexpr int kLetteringSize = 100;
const Vec2 kCenter(0.5f, 0.5f);

// What any layer may set; the layer of a drawing may also set that drawing's parameters.
constexpr std::string_view kLayerOptions[] = {"scale", "x",       "y",      "rotate",     "flip",   "tint",
                                              "dye",   "fill",    "hue",    "saturation", "bright", "alpha",
                                              "blur",  "outline", "shadow", "glow"};
// Some of these, such as atlas, like and rig, do nothing in the painter but must be let through
// for the steps that read them.
constexpr std::string_view kPictureOptions[] = {"size",  "pivot",  "border", "outline", "shadow", "glow",
                                                "stand", "ground", "zoom",   "atlas",   "like",   "rig"};

bool IsDrawing(const Recipe::Layer& layer) { return layer.source.ends_with(".svg"); }
bool IsPicture(const Recipe::Layer& layer) { return layer.source.starts_with('@'); }

std::string Describe(const Options& options) {
  std::string text;
  for (const auto& [name, value] : options.All()) text += ' ' + name + '=' + value;
  return text;
}

// Only the first character is looked up in the face, which is enough to tell an emoji from a
// misspelt source.
Raster Emoji(const std::string& text) {
  platform::FontFace& face = platform::FontFace::Open("NotoColorEmoji.ttf");
  size_t offset = 0;
  if (!face.Has(NextCodePoint(text, offset))) throw ParseError(Format("\"{0}\" is no emoji, drawing or picture", text));
  return Raster(face.RenderText(text, kEmojiSize), kCenter).Trimmed();
}

Raster Lettering(std::string_view quoted) {
  // The caller has seen the opening quote. Three characters are the least that leave a text
  // between two quotes.
  if (quoted.size() < 3 || !quoted.ends_with('"')) throw ParseError("lettering needs a text between two quotes");
  const std::string text(quoted.substr(1, quoted.size() - 2));
  // The highest character is the one most likely to need the fallback face, which has all the others too.
  char32_t highest = 0;
  for (size_t offset = 0; offset < text.size();) highest = std::max(highest, NextCodePoint(text, offset));
  platform::FontFace& face = *platform::Font::Default().GetGlyph(highest).face;
  Raster raster = Raster(face.RenderText(text, kLetteringSize), kCenter).Trimmed();
  // Trimming leaves the visible letters off centre, so they are centred again by their own
  // outline.
  raster.Move(-raster.Area().Center());
  return raster;
}

// Turns a colour about the axis of the greys.
Color TurnHue(Color color, float degrees) {
  // At 120 degrees pure red becomes pure green: the cosine is -0.5, the scaled sine and the grey
  // are 0.5, which gives (0, 1, 0). The sum of the three channels stays the same at every angle.
  const float cosine = std::cos(degrees * kRadiansPerDegree);
  const float sine = std::sin(degrees * kRadiansPerDegree) / std::sqrt(3.0f);
  const float grey = (color.r + color.g + color.b) / 3 * (1 - cosine);
  return {color.r * cosine + grey + (color.b - color.g) * sine, color.g * cosine + grey + (color.r - color.b) * sine,
          color.b * cosine + grey + (color.g - color.r) * sine, color.a};
}

// The order matters: the fill replaces whatever dye and hue have made, while saturation, tint and
// brightness still act on the fill.
void Recolor(Raster& raster, const Options& options) {
  if (const std::optional<Color> dye = options.GetColor("dye")) {
    // The limits keep both divisions below away from 0 for pictures that are all black or all
    // white.
    const float mean = Clamp(raster.MeanBrightness(), 0.05f, 0.95f);
    raster.Recolor([&](Color color) {
      const float shade = Brightness(color);
      // The mean shade becomes the dye itself. With a mean of 0.5, a shade of 0.25 gives half the
      // dye, and a shade of 1 goes 0.8 of the way to white.
      const Color dyed =
          shade < mean ? *dye * (shade / mean) : Lerp(*dye, Color::White(), 0.8f * (shade - mean) / (1 - mean));
      return dyed.WithAlpha(color.a);
    });
  }
  if (const float hue = options.Number("hue", 0); hue != 0)
    raster.Recolor([&](Color color) { return TurnHue(color, hue); });
  if (const std::optional<Color> fill = options.GetColor("fill")) raster = raster.Silhouette(*fill);

  const float saturation = options.Number("saturation", 1);
  const Color tint = options.GetColor("tint").value_or(Color());
  // Brightness scales the colour alone; the tint's alpha is put back.
  const Color factor = (tint * options.Number("bright", 1)).WithAlpha(tint.a);
  if (saturation == 1 && factor == Color()) return;
  raster.Recolor([&](Color color) {
    const float grey = Brightness(color);
    // Unclamped, so that a saturation above 1 can push a colour further from its grey.
    return LerpUnclamped(Color{grey, grey, grey, color.a}, color, saturation) * factor;
  });
}

// An option of the form amount,colour,x,y, of which only the amount is needed.
struct Effect {
  // Parts left out keep their usual values, and an offset is taken only when both x and y are
  // given. The wanted flag tells an amount of 0 from an absent option: a shadow of 0 is still
  // cast, with a sharp edge.
  Effect(const Options& options, std::string_view name, Color usualColor, Vec2 usualOffset = {0, 0})
      : color(usualColor), offset(usualOffset) {
    const std::vector<std::string> parts = options.List(name);
    wanted = !parts.empty();
    if (wanted) amount = ParseFloat(parts[0]);
    if (parts.size() > 1) color = ParseColor(parts[1]);
    if (parts.size() > 3) offset = {ParseFloat(parts[2]), ParseFloat(parts[3])};
  }

  bool wanted = false;
  float amount = 0;
  Color color;
  Vec2 offset;
};

// Each effect works on the result of the one before, so the glow surrounds the outline and the
// shadow is cast by both.
void AddEffects(Raster& raster, const Options& options) {
  if (const Effect outline(options, "outline", Color::White()); outline.amount > 0) {
    raster = raster.Over(raster.Silhouette(outline.color, outline.amount));
  }
  if (const Effect glow(options, "glow", Color::White()); glow.amount > 0) {
    // A glow of 6 first grows the shape by 2 pixels and then blurs it by 6.
    raster = raster.Over(raster.Silhouette(glow.color, glow.amount / 3).Blurred(glow.amount));
  }
  if (const Effect shadow(options, "shadow", {0, 0, 0, 0.4f}, {0, -3}); shadow.wanted) {
    Raster cast = raster.Silhouette(shadow.color).Blurred(shadow.amount);
    // The usual y of -3 becomes +3 here, which is downwards in a raster.
    cast.Move({shadow.offset.x, -shadow.offset.y});
    raster = raster.Over(cast);
  }
}

platform::Border ReadBorder(const Options& options) {
  std::vector<float> edges;
  for (const std::string& edge : options.List("border")) edges.push_back(ParseFloat(edge));
  if (edges.size() == 4) return {edges[0], edges[1], edges[2], edges[3]};
  if (edges.size() > 1) throw ParseError("a border is one number or four");
  return edges.empty() ? platform::Border() : platform::Border{edges[0], edges[0], edges[0], edges[0]};
}

}  // namespace

// Holds the filled-in text of drawings and the fingerprints of nested pictures, not just their
// names, so a change deep inside reaches every picture that uses it.
std::string Painter::Fingerprint(const Recipe& recipe, int depth) const {
  if (depth > kMaxNesting) throw ParseError("the picture is part of itself");
  std::string text = Describe(recipe.options);
  for (const Recipe::Layer& layer : recipe.layers) {
    text += '\n' + layer.source + Describe(layer.options);
    if (IsDrawing(layer)) text += DrawingOf(layer);
    if (IsPicture(layer)) text += '(' + Fingerprint(RecipeOf(layer), depth + 1) + ')';
  }
  return text;
}

std::string Painter::Bake(const Recipe& recipe) const {
  const Raster raster = Paint(recipe);
  const Rect area = raster.Area();
  const platform::Border border = ReadBorder(recipe.options);
  // Must come before the pivot is worked out, which divides by both sides.
  if (area.width < 1 || area.height < 1) throw ParseError("the picture has no size");
  if (border.left + border.right > area.width || border.bottom + border.top > area.height) {
    throw ParseError("the border is larger than the picture");
  }
  // The pivot is a share of the size, counted from the lower left. An area from x -32 to 32 and y
  // -75 to 25 gives (0.5, 0.25).
  const Vec2 pivot(-area.x / area.width, area.Max().y / area.height);
  return platform::PackPicture(area.Size(), pivot, border, raster.ToBitmap().EncodePng());
}

std::string Painter::DrawingOf(const Recipe::Layer& layer) const {
  const std::string* svg = drawings.Find(layer.source);
  if (!svg) throw ParseError(Format("unknown drawing \"{0}\"", layer.source));
  return FillMould(*svg, layer.options);
}

// The reference points into the map of recipes, so the map must not change while it is in use.
const Recipe& Painter::RecipeOf(const Recipe::Layer& layer) const {
  const Recipe* recipe = recipes.Find(layer.source.substr(1));
  if (!recipe) throw ParseError(Format("unknown picture \"{0}\"", layer.source));
  return *recipe;
}

Raster Painter::Paint(const Recipe& recipe) const {
  const Options& options = recipe.options;
  for (const auto& [name, value] : options.All()) {
    // Any name after "rig." passes here; the pieces are checked where the skeleton is written.
    if (!Contains(kPictureOptions, name) && !name.starts_with("rig."))
      throw ParseError(Format("unknown option \"{0}\"", name));
  }

  Raster raster;
  for (const Recipe::Layer& layer : recipe.layers) raster = PaintLayer(layer, options).Over(raster);
  AddEffects(raster, options);
  if (const float ground = options.Number("ground", 0); ground > 0) {
    // Taken from the width after the effects, so an outline widens the ground shadow too.
    raster = raster.Over(Raster::GroundShadow(ground * raster.Area().width));
  }
  // Cuts or pads evenly about the origin, so it has to come before the pivot moves the raster.
  if (const std::optional<Vec2> size = options.Pair("size"))
    raster = raster.Cropped(Rect::FromCorners(-*size / 2.0f, *size / 2.0f));
  if (const std::optional<Vec2> pivot = options.Pair("pivot")) {
    // Places the raster so that Bake finds this very pivot again. For 64 by 100 pixels and pivot
    // (0.5, 0) the corner goes to (-32, -100), which puts the lower edge at y 0.
    raster.Move(-raster.Area().Min() - Vec2(pivot->x, 1 - pivot->y) * raster.Area().Size());
  }
  return raster;
}

Raster Painter::PaintLayer(const Recipe::Layer& layer, const Options& picture) const {
  const Options& options = layer.options;
  for (const auto& [name, value] : options.All()) {
    const bool parameter = IsDrawing(layer) && ContainsText(drawings.At(layer.source), "${" + name);
    if (!parameter && !Contains(kLayerOptions, name))
      throw ParseError(Format("{0} has no option \"{1}\"", layer.source, name));
  }
  // The zoom of the whole picture applies to a layer's size and offset; blur and effects keep
  // their amounts in final pixels.
  const float zoom = picture.Number("zoom", 1);
  Vec2 scale = options.Pair("scale").value_or(Vec2(1, 1)) * zoom;
  // Mirroring has its own option, so a negative scale is a fault like 0.
  if (scale.x <= 0 || scale.y <= 0) throw ParseError("a scale must be above 0");
  Vec2 offset(options.Number("x", 0), -options.Number("y", 0));
  bool stands = false;

  Raster raster;
  if (IsDrawing(layer)) {
    const std::string svg = DrawingOf(layer);
    // Drawn at the larger of the two scales, so that what remains can only shrink it. A scale of
    // (2, 1) draws at 2 and leaves (1, 0.5).
    const float drawnAt = std::max(scale.x, scale.y);
    raster = Raster(RasterizeDrawing(svg, drawnAt), DrawingOptions(svg).Pair("pivot").value_or(kCenter));
    scale /= drawnAt;
  } else if (IsPicture(layer)) {
    raster = Paint(RecipeOf(layer));
  } else if (layer.source.starts_with('"')) {
    raster = Lettering(layer.source);
  } else {
    raster = Emoji(layer.source);
    // Only emoji stand; the other kinds keep the place that their own pivot or centre gives them.
    stands = picture.Has("stand");
  }

  Recolor(raster, options);
  if (options.Has("flip")) scale.x = -scale.x;
  // Comes before blur and effects, so a shadow falls the same way however the layer is turned.
  raster = raster.Transformed(scale, options.Number("rotate", 0));
  if (stands) {
    raster = raster.Trimmed();
    // Puts the lower edge on the origin's height, after turning, when that edge is known. A stand
    // of 5 then lifts it by 5 pixels before zoom.
    raster.Move({0, -raster.Area().Max().y});
    offset.y -= picture.Number("stand", 0);
  }
  raster.Move(offset * zoom);
  raster = raster.Blurred(options.Number("blur", 0));
  AddEffects(raster, options);
  // Comes last, so that the layer's outline, glow and shadow fade with it.
  if (const float alpha = options.Number("alpha", 1); alpha != 1) {
    raster.Recolor([&](Color color) { return color.WithAlpha(color.a * alpha); });
  }
  return raster;
}

}  // namespace fern::pack
