#pragma once

#include "desktop/storage/AtomicWriter.h"
#include "engine/core/Signal.h"
#include "platform/Store.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>

namespace plinkett {

/// A store in a file of one flat JSON object. Keys that nobody sets are written back as they were read, but for a
/// number too large for a double, which reads as absent and is written back as null. A whole number reads as that
/// number however it is spelt (5000, 5000.0, 5e3).
/// A file that cannot be read is kept under another name, and the store starts empty. So is one that holds a refused
/// value, before the first flush. A symbolic link is followed, and the file that it leads to is replaced.
class JsonStore : public Store
{
public:
    /// At every flush that fails, with the cause in a few words. The store tries again at the next.
    Signal<const std::string&> flushFailed;

    /// With an empty path, every flush fails.
    explicit JsonStore(std::filesystem::path a_file,
                       std::unique_ptr<AtomicWriter> a_writer = std::make_unique<AtomicWriter>());
    ~JsonStore() override;

    /// Empty where there is no data folder.
    const std::filesystem::path& file() const { return _file; }

    std::optional<StoreValue> get(const std::string& a_key) const override;
    void set(const std::string& a_key, StoreValue a_value) override;
    void refuse(const std::string& a_key) override;
    void flush() override;

private:
    void setUnreadableFileAside();
    void keepFileAsItWas();
    /// Logs the details, and tells of the cause.
    void fail(const std::string& a_details, const std::string& a_cause);

    std::filesystem::path _file;
    std::unique_ptr<AtomicWriter> _writer;
    std::unique_ptr<nlohmann::json> _values;
    bool _isUnreadableFileInTheWay = false;
    bool _hasFlushed = false;
    bool _isFileToBeKept = false;
};

} // namespace plinkett
