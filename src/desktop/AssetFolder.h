/*
 * Ties asset reads to one folder, which is set at construction and cannot be changed from outside.
 */
#pragma once

#include "platform/AssetFiles.h"

#include <filesystem>

namespace plinkett {

class AssetFolder : public AssetFiles
{
public:
    explicit AssetFolder(std::filesystem::path a_folder) : _folder(std::move(a_folder)) {}

    Bytes read(std::string_view a_path) const override;

private:
    std::filesystem::path _folder;
};

} // namespace plinkett
