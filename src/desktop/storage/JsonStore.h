#pragma once

#include "desktop/storage/AtomicWriter.h"
#include "platform/Store.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>

namespace plinkett {

/// A store in a file of one flat JSON object. Keys that nobody sets are written back as they were read, but for a
/// number too large for a double, which reads as absent and is written back as null.
/// A file that cannot be read is kept under another name, and the store starts empty.
class JsonStore : public Store
{
public:
    /// With an empty path, every flush fails.
    explicit JsonStore(std::filesystem::path a_file,
                       std::unique_ptr<AtomicWriter> a_writer = std::make_unique<AtomicWriter>());
    ~JsonStore() override;

    std::optional<StoreValue> get(const std::string& a_key) const override;
    void set(const std::string& a_key, StoreValue a_value) override;
    void flush() override;

private:
    void setUnreadableFileAside();

    std::filesystem::path _file;
    std::unique_ptr<AtomicWriter> _writer;
    std::unique_ptr<nlohmann::json> _values;
    bool _isUnreadableFileInTheWay = false;
};

} // namespace plinkett
