#pragma once

#include "engine/audio/Sound.h"
#include "engine/core/Callback.h"
#include "engine/core/Xml.h"
#include "engine/texture/Bitmap.h"

#include <string>
#include <variant>
#include <vector>

namespace plinkett {

struct AssetEntry
{
    std::string path; ///< Relative to the assets folder; its extension says how it is read.
    std::string name; ///< What it is stored under; when empty, the path without its extension.
};

struct LoadedFile
{
    std::string path;
    std::variant<std::monostate, std::shared_ptr<const Sound>, Bitmap, std::shared_ptr<XmlDocument>, Bytes> content;

    const std::shared_ptr<const Sound>& sound() const { return std::get<std::shared_ptr<const Sound>>(content); }
    const std::shared_ptr<XmlDocument>& xml() const { return std::get<std::shared_ptr<XmlDocument>>(content); }
};

/// Loads the asset files in batches. A file that cannot be used throws an `AssetError` that names it, from
/// `loadFiles` or from the frame in which it is decoded.
class Resources
{
public:
    /// One batch at a time. Pictures and sounds come in at the start of the next frame; a batch without any
    /// calls back before this returns.
    static void loadFiles(const std::vector<AssetEntry>& a_files, Callback a_callB);
    /// Looks in the permanent store, then in the batch store; null when neither has the name.
    static LoadedFile* getFile(std::string_view a_name);
    /// Keeps the batch store's files for as long as the application runs.
    static void storeLoadedFiles();
    /// Empties the batch store.
    static void clearAllFiles();
};

} // namespace plinkett
