#pragma once

namespace fern::pack {

class PackContext;

// settings/*.ini, as they are.
void PackSettings(PackContext& context);
// The recipes in sounds/*.sounds, as one ".wav" file for each name.
void PackSounds(PackContext& context);
// Every template in the XML files, as one ".template" file each.
void PackTemplates(PackContext& context);

}  // namespace fern::pack
