// Reads the asset manifest: one line per sprite, font or sound with its file, size, origin, frame
// count, animation speed and collision shape (see docs/asset-manifest.md). Problems are reported
// with the file and line.
#pragma once

#include <filesystem>
#include <stdexcept>

#include "engine/core/assets.h"

namespace engine {

class ManifestError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Parses the manifest. With checkFiles, every named file must exist in the manifest's folder.
Assets loadManifest(const std::filesystem::path& manifest, bool checkFiles);

}  // namespace engine
