#include "frame/assets/Resources.h"

#include "engine/core/AppScope.h"
#include "engine/core/AssetError.h"
#include "engine/display/Stage.h"
#include "frame/GameHelper.h"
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

Content readSound(const std::string& a_path)
{
    // Some files serve under two names, and are decoded once.
    for (const auto& [name, file] : stores().files) {
        if (file.path == a_path) {
            return file.content;
        }
    }
    return std::make_shared<const Sound>(GameHelper::services().assets.read(a_path));
}

Content readContent(const std::string& a_path)
{
    if (a_path.ends_with(".mp3")) {
        return readSound(a_path);
    }
    Bytes bytes = GameHelper::services().assets.read(a_path);
    if (a_path.ends_with(".png")) {
        return decodePng(bytes);
    }
    if (a_path.ends_with(".atf")) {
        return bytes;
    }
    return parseXml(bytes);
}

void load(const AssetEntry& a_entry)
{
    const std::string name = a_entry.name.empty() ? a_entry.path.substr(0, a_entry.path.rfind('.')) : a_entry.name;
    Content content = readingAsset(a_entry.path, [&] { return readContent(a_entry.path); });
    stores().files[name] = {a_entry.path, std::move(content)};
    if (--stores().loadCount == 0) {
        callOnce(stores().callB);
    }
}

} // namespace

void Resources::loadFiles(const std::vector<AssetEntry>& a_files, Callback a_callB)
{
    stores().loadCount = a_files.size();
    stores().callB = std::move(a_callB);
    for (const AssetEntry& entry : a_files) {
        if (entry.path.ends_with(".mp3") || entry.path.ends_with(".png")) {
            GameHelper::stageRef->post([entry] { load(entry); });
        } else {
            load(entry);
        }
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
