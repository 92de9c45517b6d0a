/*
 * Bakes art sources into pictures and writes the atlases, skeletons, colliders and mount records
 * that go with them. Rigs and drawings are read before recipes, because a recipe can take its
 * border from a drawing, and baking waits for every recipe, because pictures refer to each other
 * by name. Baked bytes pass through a cache on disk and are then measured for colliders and
 * mounts. The mount records gather in one shared map while pictures are written, so they are
 * packed last. A fault is reported to the context and ends only the piece of work it arose in.
 */
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "base/crypto.h"
#include "base/errors.h"
#include "base/format.h"
#include "base/parse.h"
#include "base/text.h"
#include "config/binary/analysis_bin.h"
#include "config/config_files.h"
#include "pack/art/art_steps.h"
#include "pack/art/drawing.h"
#include "pack/art/painter.h"
#include "pack/pack_context.h"
#include "platform/skeleton/rig.h"

namespace fern::pack {

using platform::Files;
using platform::Path;
using platform::Rig;

namespace {

// Raise it when the painter changes what it makes of a recipe.
constexpr int kPainterVersion = 1;

// A hundred pixels make one unit.
constexpr float kUnitsPerPixel = 0.01f;
// The share of a picture's width that its collider keeps; the height is kept whole.
constexpr float kColliderWidth = 0.8f;

// The painter's version is part of the folder's name, so raising it leaves every earlier entry
// unread instead of having to delete it.
Path CacheFolder() {
  const char* cache = std::getenv("XDG_CACHE_HOME");
  const char* home = std::getenv("HOME");
  const Path root = cache ? Path(cache) : home ? Path(home) / ".cache" : Files::MakeTemporaryFolder();
  return root / "fernhollow" / Format("art-{0}", kPainterVersion);
}

// One run of the step.
class ArtPacker {
 public:
  explicit ArtPacker(PackContext& packContext) : context(packContext) {}

  // The steps depend on their order: each one reads maps that the steps above it have filled.
  void Run() {
    for (const SourceFile& file : context.Sources("art", ".rig")) Attempt("", [&] { ReadRig(file); });
    for (const SourceFile& file : context.Sources("art", ".svg")) Attempt(file.name + ": ", [&] { ReadDrawing(file); });
    ReadRecipes();

    OrderedMap<std::string, std::string> atlases;
    for (const auto& [name, recipe] : painter.recipes) {
      Attempt(recipe.where + ": ", [&] {
        // The same bytes are written and then measured, so colliders and mounts agree with the
        // picture that ships.
        const std::string baked = Baked(recipe);
        context.Write("pictures/" + name + ".picture", baked);
        // A rig goes first: a touched creature that has one gets colliders under its skeletons'
        // names and none under its own.
        if (!recipe.options.Text("rig").empty()) {
          WriteSkeleton(recipe, baked);
        } else if (IsTouched(recipe)) {
          WriteCollider(name, baked);
        }
      });
      // An atlas file lists the names of its pictures, one to a line.
      if (const std::string atlas = recipe.options.Text("atlas"); !atlas.empty())
        atlases.GetOrAdd(atlas) += name + '\n';
    }
    for (const auto& [name, pictures] : atlases) context.Write("atlases/" + name + ".atlas", pictures);
    WriteMounts();
  }

 private:
  // Only Error and what derives from it is caught, so work that calls another library has to turn
  // that library's exceptions into an Error first.
  template <class Work>
  void Attempt(const std::string& where, Work work) {
    try {
      work();
    } catch (const Error& error) {
      context.Error(where + error.what());
    }
  }

  // The text is passed on unchanged, but only once it has parsed. The bare file name is the key
  // that a recipe's rig option gives.
  void ReadRig(const SourceFile& file) {
    const std::string text = file.Read();
    rigs.Set(file.BareName(), Rig::Parse(text, file.name));
    context.Write("skeletons/" + file.BareName() + ".rig", text);
  }

  // A drawing keeps ".svg" in its name, so tree.svg can be both the drawing "tree.svg" and the
  // picture "tree". A drawing with nothing to fill in becomes such a picture by itself, through a
  // recipe of one layer without options. A mould has to wait for a recipe to give its parameters.
  void ReadDrawing(const SourceFile& file) {
    const std::string name = file.BareName() + ".svg";
    Claim(name, file.name, file.layer);
    const std::string& svg = painter.drawings.Set(name, file.Read());
    if (!IsMould(svg)) Add({file.BareName(), file.name, DrawingOptions(svg), {{name, {}}}}, file.layer);
  }

  // All files are read before any preset is looked up, so a recipe can use a preset from a file
  // that comes later.
  void ReadRecipes() {
    RecipeBook book;
    std::vector<int> layers;
    for (const SourceFile& file : context.Sources("art", ".art")) {
      Attempt("", [&] { book.Read(file.name, file.Read()); });
      // Gives this file's layer to the recipes it has just added and leaves the earlier entries
      // alone. If the book held 3 recipes and now holds 5, entries 3 and 4 get the layer. It
      // stands outside the attempt, so recipes read before a fault have a layer too.
      layers.resize(book.recipes.size(), file.layer);
    }
    for (size_t i = 0; i < layers.size(); ++i) {
      Recipe& recipe = book.recipes[i];
      Attempt(recipe.where + ": ", [&] {
        const std::string preset = recipe.options.Text("like");
        if (!preset.empty() && !book.presets.Contains(preset))
          throw ParseError(Format("unknown preset \"{0}\"", preset));
        // The preset comes before the drawing's border, so a border from the preset counts as the
        // recipe's own and wins.
        recipe.options.Inherit(book.presets.GetOr(preset));
        InheritBorder(recipe);
        Add(recipe, layers[i]);
      });
    }
  }

  // A picture that is just a mould filled in is sliced as the mould says.
  void InheritBorder(Recipe& recipe) const {
    // Relies on a recipe having at least one layer.
    const Recipe::Layer& layer = recipe.layers[0];
    const std::string* svg = painter.drawings.Find(layer.source);
    // A border is counted in pixels of the drawing as it stands, so it would not fit a layer with
    // its own scale.
    if (!svg || recipe.layers.size() > 1 || recipe.options.Has("border") || layer.options.Has("scale")) return;
    const Options drawing = DrawingOptions(FillMould(*svg, layer.options));
    if (drawing.Has("border")) recipe.options.Read("border=" + drawing.Text("border"));
  }

  // The name is claimed first, so a refused recipe leaves the earlier one in place.
  void Add(const Recipe& recipe, int layer) {
    Claim(recipe.name, recipe.where, layer);
    painter.recipes.Set(recipe.name, recipe);
  }

  // A name may be taken again only by a later layer of the content. Assets are found whatever their case.
  void Claim(const std::string& name, const std::string& where, int layer) {
    // Layer 1 may replace a name from layer 0, but two claims within layer 1 are a fault. Sources
    // of a lower layer must therefore come first, or they would be refused.
    const auto* earlier = owners.Find(ToLower(name));
    if (earlier && earlier->second >= layer) throw ParseError(Format("\"{0}\" is also in {1}", name, earlier->first));
    owners.Set(ToLower(name), {where, layer});
  }

  // The file name is the hash of all that the picture is made from, so a change leads to a new
  // entry and no entry goes stale. Taking the fingerprint first also matters for nesting: it
  // throws when a picture contains itself, while Bake would recurse without end. A fault in Bake
  // leaves nothing in the cache.
  std::string Baked(const Recipe& recipe) const {
    const Path cached = cache / Md5Hex(painter.Fingerprint(recipe));
    if (std::optional<std::string> bytes = Files::Read(cached)) return *bytes;
    const std::string bytes = painter.Bake(recipe);
    Files::Write(cached, bytes);
    return bytes;
  }

  // What stands on a map is touched; what the interface shows is not.
  static bool IsTouched(const Recipe& recipe) {
    const std::string preset = recipe.options.Text("like");
    return preset == "article" || preset == "creature";
  }

  // A baked picture's size in pixels and its pivot.
  struct Measures {
    Vec2 size;
    Vec2 pivot;
  };
  // Reads only the first line, since encoded image bytes follow it. A line that begins "200 100
  // 0.5 0" means 200 by 100 pixels with the pivot at the middle of the lower edge.
  static Measures Measure(const std::string& name, const std::string& baked) {
    const std::vector<std::string_view> numbers =
        SplitNonEmpty(std::string_view(baked).substr(0, baked.find('\n')), ' ');
    if (numbers.size() < 4) throw ParseError(Format("the picture {0} has no measures", name));
    return {{ParseFloat(numbers[0]), ParseFloat(numbers[1])}, {ParseFloat(numbers[2]), ParseFloat(numbers[3])}};
  }

  // The box by which a picture, or a figure whose body it is, is touched: the picture's own rectangle, a little
  // narrower, so that neighbours on the grid's diagonals stay apart. Its measures also give its mounts.
  void WriteCollider(const std::string& name, const std::string& baked) {
    // With 200 by 100 pixels and the pivot at (0.5, 0), the size is 2 by 1 units, the box 1.6 by 1
    // and its offset (0, 0.5).
    const auto [pixels, pivot] = Measure(name, baked);
    mounts.Set(name, MeasuredMounts(name, pixels, pivot));
    const Vec2 size = pixels * kUnitsPerPixel;
    const Vec2 box = size * Vec2(kColliderWidth, 1);
    const Vec2 middle = size * (Vec2(0.5f) - pivot);
    context.Write("templates/" + name + "_collider.template",
                  Format("<node name=\"{0}_collider\"><BoxCollider size=\"{1},{2}\" offset=\"{3},{4}\"/></node>\n",
                         name, box.x, box.y, middle.x, middle.y));
  }

  // The points that the game asks every picture for, from its outline, in units from its pivot.
  static nlohmann::ordered_json MeasuredMounts(const std::string& name, Vec2 pixels, Vec2 pivot) {
    // The pivot is the origin, so 200 by 100 pixels with pivot (0.5, 0) span -1 to 1 across and 0
    // to 1 upwards. The point "high" is then at 0.75 and "attack_bar" at 1.15.
    const Vec2 low = -pivot * pixels * kUnitsPerPixel;
    const Vec2 high = low + pixels * kUnitsPerPixel;
    const float x = (low.x + high.x) / 2;
    const auto at = [&](std::string_view mount, float y) {
      return nlohmann::ordered_json{{"mountName", mount}, {"scale", 0.1}, {"offsetX", x}, {"offsetY", y}};
    };
    const float height = high.y - low.y;
    // The JSON library makes an object of braced pairs that begin with a string; the mount list
    // stays an array because its items are objects.
    return {{"fileName", name},
            {"mountList",
             {at("top", high.y), at("high", low.y + height * 0.75f), at("center", low.y + height / 2), at("low", low.y),
              at("points", high.y), at("border", 0), at("gather", low.y + height * 0.4f),
              at("attack_bar", high.y + 0.15f)}},
            {"spriteBoundsItem",
             {{"manual", false},
              {"width", static_cast<int>(pixels.x)},
              {"hight", static_cast<int>(pixels.y)},
              {"pivotX", pivot.x},
              {"pivotY", pivot.y},
              {"offsetPivotX", 0},
              {"offsetPivotY", 0},
              {"scale", 1}}}};
  }

  // The measured records, with what the authors placed by hand laid over them: a point of the same name moves, a new
  // one is added, and a bounds value replaces the measured one.
  void WriteMounts() {
    for (const SourceFile& file : context.Sources("mounts", ".json")) {
      Attempt(file.name + ": ", [&] {
        nlohmann::ordered_json authored;
        try {
          // The last argument lets the authors write comments in the file.
          authored = nlohmann::ordered_json::parse(file.Read(), nullptr, true, true);
        } catch (const nlohmann::json::exception& error) {
          // Attempt would not catch the library's own exception.
          throw ParseError(error.what());
        }
        const std::string name = authored.value("fileName", file.BareName());
        nlohmann::ordered_json& record = mounts.GetOrAdd(name);
        // A name that no picture was measured for starts with an empty list and no bounds.
        if (record.is_null()) record = {{"fileName", name}, {"mountList", nlohmann::ordered_json::array()}};
        for (const auto& point : authored.value("mountList", nlohmann::ordered_json::array())) {
          auto& list = record["mountList"];
          const auto same = std::ranges::find_if(
              list, [&](const auto& item) { return item.value("mountName", "") == point.value("mountName", ""); });
          if (same == list.end()) {
            list.push_back(point);
          } else {
            // Only the keys that the author gave change: a "top" with just an offsetY keeps its
            // measured offsetX and scale.
            same->update(point);
          }
        }
        if (authored.contains("spriteBoundsItem")) record["spriteBoundsItem"].update(authored["spriteBoundsItem"]);
      });
    }
    std::vector<std::string> chunks;
    for (const nlohmann::ordered_json& record : mounts.Values()) chunks.push_back(record.dump());
    context.Write(Format("{0}/{1}", ConfigFiles::kPackedFolder, ConfigFiles::kSpriteMounts), AnalysisBin::Pack(chunks));
  }

  void WriteSkeleton(const Recipe& recipe, const std::string& baked) {
    const std::string rigName = recipe.options.Text("rig");
    const Ptr<Rig> rig = rigs.GetOr(rigName);
    if (!rig) throw ParseError(Format("unknown rig \"{0}\"", rigName));
    // Checked up front, because the loop below looks up only pieces that the rig has and would
    // pass over a misspelt one in silence.
    for (const auto& [option, value] : recipe.options.All()) {
      if (option.starts_with("rig.") && rig->PieceIndex(option.substr(4)) < 0) {
        throw ParseError(Format("the rig has no piece \"{0}\"", option.substr(4)));
      }
    }

    // The first line names the rig and each further line gives the picture of one piece, in the
    // rig's order, so the position alone ties a picture to its piece.
    std::string lines = rigName + '\n';
    for (const Rig::Piece& piece : rig->pieces) {
      // The recipe's own choice goes before the rig's usual picture, and the marker for an own
      // picture stands for the recipe itself.
      std::string picture = recipe.options.All().GetOr("rig." + piece.name, piece.picture);
      if (picture == Rig::kOwnPicture) picture = recipe.name;
      if (!painter.recipes.Contains(picture)) throw ParseError(Format("unknown picture \"{0}\"", picture));
      lines += picture + '\n';
    }
    // Each pattern gives a skeleton of its own with the same pieces, touched by the box of this
    // recipe's picture.
    for (const std::string& pattern : rig->namePatterns) {
      const std::string skeleton = Format(pattern, recipe.name);
      context.Write("skeletons/" + skeleton + ".skeleton", lines);
      WriteCollider(skeleton, baked);
    }
    // A creature asks for its points by its own name.
    const auto [pixels, pivot] = Measure(recipe.name, baked);
    mounts.Set(recipe.name, MeasuredMounts(recipe.name, pixels, pivot));
  }

  PackContext& context;
  // Worked out once, so that a temporary folder, where one is needed, serves the whole run.
  const Path cache = CacheFolder();
  Painter painter;
  OrderedMap<std::string, Ptr<Rig>> rigs;
  OrderedMap<std::string, nlohmann::ordered_json> mounts;       // by picture
  OrderedMap<std::string, std::pair<std::string, int>> owners;  // where each name is defined, and in which layer
};

}  // namespace

// Each call starts with empty maps; only the cache on disk carries over.
void PackArt(PackContext& context) { ArtPacker(context).Run(); }

}  // namespace fern::pack
