#pragma once

#include "desktop/storage/AtomicWriter.h"
#include "desktop/storage/SaveLock.h"
#include "engine/core/Signal.h"
#include "platform/Store.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>

namespace plinkett {

/// A store in a file of one flat JSON object. Keys that nobody sets are written back as they were read, but for a
/// number too large for a double, which reads as absent and is written back as null. A whole number reads as that
/// number however it is spelt (5000, 5000.0, 5e3).
/// A file that cannot be understood is kept under another name, and the store starts empty. So is one that holds a
/// refused value, before the first flush, unless the same is kept already. A symbolic link is followed, and the file
/// that it leads to is replaced. Only a regular file is read, moved or replaced: where anything else stands, or a file
/// that cannot be read at all (another user's, for one), the store leaves it as it is, starts empty and writes nothing.
/// A file that another program put in place of the one that the store last read or wrote is kept under another name
/// before it is replaced. Whatever a flush writes, the next start reads as it is: a flush that would write values that
/// a start refuses fails instead.
class JsonStore : public Store
{
public:
    /// The most that is read, and written.
    static constexpr std::uintmax_t MAX_FILE_BYTES = 4'194'304;
    /// The most that the values may take, written without a space, for a start to read them and for a flush to
    /// write them. A save is about 6 kB.
    static constexpr std::uintmax_t MAX_COMPACT_BYTES = MAX_FILE_BYTES - 65'536;

    /// At every flush that fails, with the cause in a few words. The store tries again at the next.
    Signal<const std::string&> flushFailed;
    /// Where the file that held refused values is kept, with those values as they stood in it.
    Signal<const std::vector<std::string>&, const std::filesystem::path&> refusedValuesKept;
    /// Where a file that another program put in place is kept, once a flush has saved beside it.
    Signal<const std::filesystem::path&> otherFileKept;

    /// With an empty path, every flush fails.
    explicit JsonStore(std::filesystem::path a_file,
                       std::unique_ptr<AtomicWriter> a_writer = std::make_unique<AtomicWriter>());
    /// Where the lock is held, the temporary files that an earlier game left halfway are removed. Each flush keeps the
    /// lock before it writes, and throws where another game has taken it meanwhile.
    JsonStore(std::filesystem::path a_file, SaveLock& a_lock);
    ~JsonStore() override;

    /// Empty where there is no data folder.
    const std::filesystem::path& file() const { return _file; }
    /// Why nothing is written this session, in a few words.
    const std::optional<std::string>& heldBack() const { return _heldBack; }
    /// Where the file that could not be understood is kept, once it has been moved.
    const std::optional<std::filesystem::path>& setAsideAs() const { return _setAsideAs; }
    /// Why it was moved, in a few words: it "cannot be read", or it is too large.
    const std::string& setAsideBecause() const { return _setAsideBecause; }

    std::optional<StoreValue> get(const std::string& a_key) const override;
    void set(const std::string& a_key, StoreValue a_value) override;
    void refuse(const std::string& a_key) override;
    void flush() override;

private:
    void holdBack(const std::string& a_cause);
    void setUnreadableFileAside();
    void makeFolderAgain() const;
    void keepFileAsItWas();
    /// False where the file there is the one last read or written, or holds the same.
    bool keepOtherFile();
    std::string text() const;
    /// Logs the details, and tells of the cause.
    void fail(const std::string& a_details, const std::string& a_cause);

    std::filesystem::path _file;
    std::unique_ptr<AtomicWriter> _writer;
    SaveLock* _lock = nullptr;
    std::unique_ptr<nlohmann::json> _values;
    std::optional<std::string> _heldBack;
    std::optional<std::filesystem::path> _setAsideAs;
    std::string _setAsideBecause = "cannot be read";
    std::vector<std::string> _refusedValues;
    /// Of the file at the end of the links, as it was last read or written; nothing where there was none.
    std::optional<FileIdentity> _lastSeen;
    std::size_t _lastTextHash = 0;
    bool _isUnreadableFileInTheWay = false;
    bool _hasFlushed = false;
    bool _isFileToBeKept = false;
};

} // namespace plinkett
