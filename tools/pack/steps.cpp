/*
 * Lists the steps of packing, each as a name and the function that does its work. Order is the
 * rule to keep when adding one.
 */
#include "pack/steps.h"

#include "pack/art/art_steps.h"
#include "pack/pack_context.h"

namespace fern::pack {

// A step that looks assets up comes after the steps that write them.
std::vector<PackStep> PackSteps() {
  // Timelines are checked against clips and tables, so they follow both. The file list hashes the
  // tables and packed files, so it stays behind every step that writes them.
  return {
      {.name = "settings", .run = &PackSettings},
      {.name = "sounds", .run = &PackSounds},
      {.name = "art", .run = &PackArt, .version = 3},
      {.name = "fonts", .run = &PackFonts, .checksEverything = true},
      {.name = "texts", .run = &PackTexts},
      {.name = "documents", .run = &PackDocuments},
      {.name = "clips", .run = &PackClips},
      {.name = "templates", .run = &PackTemplates, .checksEverything = true},
      {.name = "trees", .run = &PackTrees},
      {.name = "levels", .run = &PackLevels, .checksEverything = true},
      {.name = "tables", .run = &PackTables, .checksEverything = true},
      {.name = "timelines", .run = &PackTimelines, .checksEverything = true},
      {.name = "file-list", .run = &PackFileList, .checksEverything = true},
  };
}

}  // namespace fern::pack
