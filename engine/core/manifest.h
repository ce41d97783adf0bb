// Reads the asset manifest: every *.txt file of a folder, one line per sprite, font or sound with
// its file, size, origin, frame count, animation speed and collision shape (docs/asset-manifest.md).
// Problems are reported with the file and line.
#pragma once

#include <filesystem>
#include <stdexcept>

#include "engine/core/assets.h"

namespace engine {

class ManifestError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Parses the manifest files of `manifestFolder`; picture and sound files are named relative to
// `assetFolder`. With checkFiles, every named file must exist and be readable.
Assets loadManifest(const std::filesystem::path& manifestFolder, const std::filesystem::path& assetFolder,
                    bool checkFiles);

}  // namespace engine
