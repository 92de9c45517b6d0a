#pragma once

namespace fern::pack {

class PackContext;

// settings/*.ini, as they are.
void PackSettings(PackContext& context);
// The recipes in sounds/*.sounds, as one ".wav" file for each name.
void PackSounds(PackContext& context);
// Every clip in the XML files, as one ".clip" file each.
void PackClips(PackContext& context);
// Every template in the XML files, as one ".template" file each.
void PackTemplates(PackContext& context);
// texts/*.csv, as one table for each language.
void PackTexts(PackContext& context);
// trees/*.tree, compiled into the one packed file.
void PackTrees(PackContext& context);
// levels/*.level and *.scenery, checked and then written as they are.
void PackLevels(PackContext& context);
// Every other table of the game, checked against all that its cells name.
void PackTables(PackContext& context);
// Every timeline in the XML files, as one ".timeline" file each, checked against the clips and tables it names.
void PackTimelines(PackContext& context);
// packed/*.json, each as one file.
void PackDocuments(PackContext& context);
// The list of the tables and packed configuration files with their hashes, which hot updates compare.
void PackFileList(PackContext& context);

}  // namespace fern::pack
