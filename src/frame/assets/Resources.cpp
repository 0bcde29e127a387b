/*
 * Reads a batch of files, picks a decoder by extension and runs one callback when the last file is
 * stored. Sounds and pictures finish in a posted task, the rest inside `loadFiles`. Results go to
 * a batch store that can be emptied, from which they can be copied to a lasting one.
 */
#include "frame/assets/Resources.h"

#include "engine/core/AppScope.h"
#include "engine/core/AssetError.h"
#include "frame/GameHelper.h"
#include "frame/assets/LoaderSound.h"
#include "frame/assets/LoaderTexture.h"
#include "platform/Platform.h"

#include <map>

namespace plinkett {

namespace {

using FileStore = std::map<std::string, LoadedFile, std::less<>>;
using Content = decltype(LoadedFile::content);

struct Stores
{
    FileStore files;
    FileStore storedFiles;
    std::size_t loadCount = 0;
    Callback callB;
};

Stores& stores()
{
    return AppScope::get<Stores>();
}

void countOff(const AssetEntry& a_entry, Content a_content)
{
    // For example, "a/b.png" is stored as "a/b"; a path without a dot is kept whole.
    const std::string name = a_entry.name.empty() ? a_entry.path.substr(0, a_entry.path.rfind('.')) : a_entry.name;
    // Stored before the count falls, so the callback finds the last file too.
    stores().files[name] = {a_entry.path, std::move(a_content)};
    if (--stores().loadCount == 0) {
        callOnce(stores().callB);
    }
}

void load(const AssetEntry& a_entry)
{
    const std::string& path = a_entry.path;
    // Copies the entry, since a decoder may finish in a later frame, when the caller's list can be
    // gone.
    const auto onLoaded = [a_entry](Content a_content) { countOff(a_entry, std::move(a_content)); };
    if (path.ends_with(".mp3")) {
        LoaderSound::loadSound(path, onLoaded);
        return;
    }
    Bytes bytes = readingAsset(path, [&path] { return GameHelper::services().assets.read(path); });
    if (path.ends_with(".png")) {
        LoaderTexture::loadBytes(path, std::move(bytes), onLoaded);
    } else if (path.ends_with(".atf")) {
        onLoaded(std::move(bytes));
    } else {
        onLoaded(readingAsset(path, [&bytes] { return parseXml(bytes); }));
    }
}

} // namespace

void Resources::loadFiles(const std::vector<AssetEntry>& a_files, Callback a_callB)
{
    // The full count is set before the loop because XML files count off at once; counting up while
    // loading would reach zero after the first.
    stores().loadCount = a_files.size();
    stores().callB = std::move(a_callB);
    for (const AssetEntry& entry : a_files) {
        load(entry);
    }
}

LoadedFile* Resources::getFile(std::string_view a_name)
{
    for (FileStore* store : {&stores().storedFiles, &stores().files}) {
        if (const auto file = store->find(a_name); file != store->end()) {
            return &file->second;
        }
    }
    return nullptr;
}

void Resources::storeLoadedFiles()
{
    for (const auto& [name, file] : stores().files) {
        stores().storedFiles[name] = file;
    }
}

void Resources::clearAllFiles()
{
    stores().files.clear();
}

} // namespace plinkett
