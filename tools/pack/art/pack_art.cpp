#include <cstdlib>

#include "base/crypto.h"
#include "base/errors.h"
#include "base/format.h"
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

  void Run() {
    for (const SourceFile& file : context.Sources("art", ".rig")) Attempt("", [&] { ReadRig(file); });
    for (const SourceFile& file : context.Sources("art", ".svg")) Attempt(file.name + ": ", [&] { ReadDrawing(file); });
    ReadRecipes();

    OrderedMap<std::string, std::string> atlases;
    for (const auto& [name, recipe] : painter.recipes) {
      Attempt(recipe.where + ": ", [&] {
        context.Write("pictures/" + name + ".picture", Baked(recipe));
        if (!recipe.options.Text("rig").empty()) WriteSkeleton(recipe);
      });
      if (const std::string atlas = recipe.options.Text("atlas"); !atlas.empty())
        atlases.GetOrAdd(atlas) += name + '\n';
    }
    for (const auto& [name, pictures] : atlases) context.Write("atlases/" + name + ".atlas", pictures);
  }

 private:
  template <class Work>
  void Attempt(const std::string& where, Work work) {
    try {
      work();
    } catch (const Error& error) {
      context.Error(where + error.what());
    }
  }

  void ReadRig(const SourceFile& file) {
    const std::string text = file.Read();
    rigs.Set(file.BareName(), Rig::Parse(text, file.name));
    context.Write("skeletons/" + file.BareName() + ".rig", text);
  }

  void ReadDrawing(const SourceFile& file) {
    const std::string name = file.BareName() + ".svg";
    Claim(name, file.name, file.layer);
    const std::string& svg = painter.drawings.Set(name, file.Read());
    if (!IsMould(svg)) Add({file.BareName(), file.name, DrawingOptions(svg), {{name, {}}}}, file.layer);
  }

  void ReadRecipes() {
    RecipeBook book;
    std::vector<int> layers;
    for (const SourceFile& file : context.Sources("art", ".art")) {
      Attempt("", [&] { book.Read(file.name, file.Read()); });
      layers.resize(book.recipes.size(), file.layer);
    }
    for (size_t i = 0; i < layers.size(); ++i) {
      Recipe& recipe = book.recipes[i];
      Attempt(recipe.where + ": ", [&] {
        const std::string preset = recipe.options.Text("like");
        if (!preset.empty() && !book.presets.Contains(preset))
          throw ParseError(Format("unknown preset \"{0}\"", preset));
        recipe.options.Inherit(book.presets.GetOr(preset));
        InheritBorder(recipe);
        Add(recipe, layers[i]);
      });
    }
  }

  // A picture that is just a mould filled in is sliced as the mould says.
  void InheritBorder(Recipe& recipe) const {
    const Recipe::Layer& layer = recipe.layers[0];
    const std::string* svg = painter.drawings.Find(layer.source);
    if (!svg || recipe.layers.size() > 1 || recipe.options.Has("border") || layer.options.Has("scale")) return;
    const Options drawing = DrawingOptions(FillMould(*svg, layer.options));
    if (drawing.Has("border")) recipe.options.Read("border=" + drawing.Text("border"));
  }

  void Add(const Recipe& recipe, int layer) {
    Claim(recipe.name, recipe.where, layer);
    painter.recipes.Set(recipe.name, recipe);
  }

  // A name may be taken again only by a later layer of the content. Assets are found whatever their case.
  void Claim(const std::string& name, const std::string& where, int layer) {
    const auto* earlier = owners.Find(ToLower(name));
    if (earlier && earlier->second >= layer) throw ParseError(Format("\"{0}\" is also in {1}", name, earlier->first));
    owners.Set(ToLower(name), {where, layer});
  }

  std::string Baked(const Recipe& recipe) const {
    const Path cached = cache / Md5Hex(painter.Fingerprint(recipe));
    if (std::optional<std::string> bytes = Files::Read(cached)) return *bytes;
    const std::string bytes = painter.Bake(recipe);
    Files::Write(cached, bytes);
    return bytes;
  }

  void WriteSkeleton(const Recipe& recipe) {
    const std::string rigName = recipe.options.Text("rig");
    const Ptr<Rig> rig = rigs.GetOr(rigName);
    if (!rig) throw ParseError(Format("unknown rig \"{0}\"", rigName));
    for (const auto& [option, value] : recipe.options.All()) {
      if (option.starts_with("rig.") && rig->PieceIndex(option.substr(4)) < 0) {
        throw ParseError(Format("the rig has no piece \"{0}\"", option.substr(4)));
      }
    }

    std::string lines = rigName + '\n';
    for (const Rig::Piece& piece : rig->pieces) {
      std::string picture = recipe.options.All().GetOr("rig." + piece.name, piece.picture);
      if (picture == Rig::kOwnPicture) picture = recipe.name;
      if (!painter.recipes.Contains(picture)) throw ParseError(Format("unknown picture \"{0}\"", picture));
      lines += picture + '\n';
    }
    for (const std::string& pattern : rig->namePatterns) {
      context.Write("skeletons/" + Format(pattern, recipe.name) + ".skeleton", lines);
    }
  }

  PackContext& context;
  const Path cache = CacheFolder();
  Painter painter;
  OrderedMap<std::string, Ptr<Rig>> rigs;
  OrderedMap<std::string, std::pair<std::string, int>> owners;  // where each name is defined, and in which layer
};

}  // namespace

void PackArt(PackContext& context) { ArtPacker(context).Run(); }

}  // namespace fern::pack
