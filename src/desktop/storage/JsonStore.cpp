#include "desktop/storage/JsonStore.h"

#include "engine/core/Log.h"

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>

namespace plinkett {

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

/// Of the values as a start and a flush both judge them. Every file that a flush writes passes the next start's check,
/// since the flush writes nothing whose values take more than MAX_COMPACT_BYTES, in a file of at most MAX_FILE_BYTES,
/// and the start reads such a file and asks the same of the same values, whatever their spelling.
bool fitsInASave(const std::string& a_compactText)
{
    return a_compactText.size() <= JsonStore::MAX_COMPACT_BYTES;
}

std::string compactText(const nlohmann::json& a_values)
{
    return a_values.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
/// Writing recurses, so a value nested without end would overflow the stack at the first flush.
constexpr int MAX_DEPTH = 32;
constexpr int INDENT = 2;
constexpr std::size_t BUFFER_BYTES = 65536;

bool isNestedDeeperThan(const Json& a_value, int a_depth)
{
    const auto isTooDeep = [a_depth](const Json& a_inner) { return isNestedDeeperThan(a_inner, a_depth - 1); };
    return a_value.is_structured() && (a_depth == 0 || std::any_of(a_value.begin(), a_value.end(), isTooDeep));
}

/// So many characters of a refused value are shown.
constexpr std::size_t SHOWN_LENGTH = 40;

/// Where a link leads, or the link itself where that cannot be found out.
fs::path followedIfPossible(const fs::path& a_file)
{
    try {
        return followLinks(a_file);
    } catch (const std::system_error&) {
        return a_file;
    }
}

fs::file_type typeAt(const fs::path& a_file)
{
    std::error_code ignored;
    return fs::symlink_status(a_file, ignored).type();
}

bool isAbsent(const fs::path& a_file)
{
    return typeAt(followedIfPossible(a_file)) == fs::file_type::not_found;
}

/// The first name of the file's own with this ending and a number at which there is nothing at all, not even a link.
/// A name that cannot be looked at, being too long for instance, is given as it is, and fails where it is used.
fs::path unusedName(const fs::path& a_file, const std::string& a_ending)
{
    for (int number = 1;; ++number) {
        fs::path name = a_file.string() + a_ending + std::to_string(number);
        std::error_code error;
        if (fs::symlink_status(name, error).type() == fs::file_type::not_found || error) {
            return name;
        }
    }
}

std::string causeOf(int a_error)
{
    return std::generic_category().message(a_error);
}

/// Of a thing that is no regular file, as a player would name it.
std::string kindOf(fs::file_type a_type)
{
    switch (a_type) {
    case fs::file_type::directory: return "a folder";
    case fs::file_type::character:
    case fs::file_type::block: return "a device";
    case fs::file_type::fifo: return "a pipe";
    case fs::file_type::socket: return "a socket";
    default: return "not a file";
    }
}

/// A cause that no system call gives.
struct Refusal : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

/// As a shell reads it.
std::string shellWord(const std::string& a_text)
{
    constexpr std::string_view PLAIN = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789/._-+:,@";
    if (!a_text.empty() && a_text.find_first_not_of(PLAIN) == std::string::npos) {
        return a_text;
    }
    std::string quoted = "'";
    for (const char character : a_text) {
        quoted += character == '\'' ? std::string("'\\''") : std::string(1, character);
    }
    return quoted + "'";
}

std::string userName(uid_t a_user)
{
    const passwd* entry = getpwuid(a_user);
    return entry != nullptr ? entry->pw_name : std::to_string(a_user);
}

/// The first folder on the way to the file that this user may not enter, with its owner and how to open it again.
std::optional<std::string> closedFolderOnTheWay(const fs::path& a_file)
{
    std::error_code error;
    fs::path folder;
    for (const fs::path& part : fs::absolute(a_file, error).parent_path()) {
        folder /= part;
        if (::access(folder.c_str(), X_OK) == 0 || errno != EACCES) {
            continue;
        }
        struct stat status
        {};
        const std::string shown = folder.string();
        if (::stat(folder.c_str(), &status) == 0 && status.st_uid == geteuid()) {
            return "you have closed the folder " + shown + " to yourself. To open it again, run \"chmod u+rwx " +
                   shellWord(shown) + "\" in a terminal";
        }
        const std::string owner = ::stat(folder.c_str(), &status) == 0 ? userName(status.st_uid) : "another user";
        // As a start under sudo leaves the data folder: root's, and closed to everyone else.
        return "the folder " + shown + " belongs to " + owner + ", and you may not enter it. To give it back to you, " +
               "run \"sudo chown -R " + shellWord(userName(geteuid())) + " " + shellWord(shown) + "\" in a terminal";
    }
    return std::nullopt;
}

struct Closing
{
    explicit Closing(int a_descriptor) : descriptor(a_descriptor) {}
    Closing(const Closing&) = delete;
    Closing& operator=(const Closing&) = delete;
    ~Closing() { ::close(descriptor); }

    int descriptor;
};

/// The text of a regular file, or the cause why it cannot be had ("cannot be read: …"); too large a file gives no text
/// but no cause either. With what the file is, where it is opened.
/// Neither a link nor anything else that stands there by the time it is opened is followed, read or waited for.
std::optional<std::string> readText(const fs::path& a_file, std::string& a_cause, FileIdentity* a_identity = nullptr)
{
    const int descriptor = ::open(a_file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (descriptor < 0) {
        a_cause = errno == ELOOP ? "is a link" : "cannot be read: " + causeOf(errno);
        return std::nullopt;
    }
    const Closing closing{descriptor};
    struct stat status
    {};
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        a_cause = "is not a file";
        return std::nullopt;
    }
    if (a_identity != nullptr) {
        *a_identity = identityFrom(status);
    }
    if (static_cast<std::uintmax_t>(status.st_size) > JsonStore::MAX_FILE_BYTES) {
        return std::nullopt;
    }
    std::string text;
    std::array<char, BUFFER_BYTES> buffer{};
    for (;;) {
        const ssize_t count = ::read(descriptor, buffer.data(), buffer.size());
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            a_cause = "cannot be read: " + causeOf(errno);
            return std::nullopt;
        }
        if (count == 0 || text.size() > JsonStore::MAX_FILE_BYTES) {
            return text.size() > JsonStore::MAX_FILE_BYTES ? std::nullopt : std::optional(std::move(text));
        }
        text.append(buffer.data(), static_cast<std::size_t>(count));
    }
}

/// The parser gives up on the whole text at a number too large for a double, so such a number is made a null, which
/// reads as a value of no known kind, like any other that is out of range.
std::string withOverflowingNumbersAsNull(const std::string& a_text)
{
    std::string kept;
    kept.reserve(a_text.size());
    for (std::size_t start = 0; start < a_text.size();) {
        std::size_t end = start + 1;
        if (a_text[start] == '"') {
            while (end < a_text.size() && a_text[end] != '"') {
                end += a_text[end] == '\\' ? 2 : 1;
            }
            end = std::min(end + 1, a_text.size());
        } else if (a_text[start] == '-' || std::isdigit(static_cast<unsigned char>(a_text[start])) != 0) {
            end = std::min(a_text.find_first_not_of("0123456789+-.eE", start), a_text.size());
            if (std::isinf(std::strtod(a_text.substr(start, end - start).c_str(), nullptr))) {
                kept += "null";
                start = end;
            }
        }
        kept.append(a_text, start, end - start);
        start = end;
    }
    return kept;
}

std::optional<Json> parseObject(const std::string& a_text)
{
    Json values = Json::parse(withOverflowingNumbersAsNull(a_text), nullptr, false);
    if (!values.is_object() || isNestedDeeperThan(values, MAX_DEPTH)) {
        return std::nullopt;
    }
    return values;
}

/// Written by hand or by another program, 5000 may be 5000.0 or 5e3.
std::optional<std::int64_t> wholeNumber(const Json& a_value)
{
    if (a_value.is_number_unsigned()) {
        const auto number = a_value.get<std::uint64_t>();
        return std::in_range<std::int64_t>(number) ? std::optional(static_cast<std::int64_t>(number)) : std::nullopt;
    }
    if (a_value.is_number_integer()) {
        return a_value.get<std::int64_t>();
    }
    if (!a_value.is_number_float()) {
        return std::nullopt;
    }
    // Bounds that a double holds exactly: -2^63 is the least signed 64-bit number, 2^63 one more than the greatest.
    constexpr double BOUND = 0x1p63;
    const auto number = a_value.get<double>();
    if (std::trunc(number) != number || number < -BOUND || number >= BOUND) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(number);
}

constexpr const char* KEPT_ENDING = ".kept-";
constexpr const char* OTHER_ENDING = ".other-";

/// A copy of the file with this text that is kept beside it already, under a name with this ending.
std::optional<fs::path> keptCopyOf(const fs::path& a_file, const std::string& a_text, const std::string& a_ending)
{
    const std::string start = a_file.filename().string() + a_ending;
    std::error_code error;
    for (fs::directory_iterator entry(a_file.parent_path(), error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename();
        std::string ignored;
        if (name.starts_with(start) && name.size() > start.size() &&
            name.find_first_not_of("0123456789", start.size()) == std::string::npos &&
            readText(entry->path(), ignored) == a_text) {
            return entry->path();
        }
    }
    return std::nullopt;
}

std::size_t hashOf(const std::string& a_text)
{
    return std::hash<std::string>()(a_text);
}

bool isListOfTexts(const Json& a_value)
{
    return a_value.is_array() && std::all_of(a_value.begin(), a_value.end(), std::mem_fn(&Json::is_string));
}

} // namespace

JsonStore::JsonStore(fs::path a_file, std::unique_ptr<AtomicWriter> a_writer)
    : _file(std::move(a_file)), _writer(std::move(a_writer)), _values(std::make_unique<Json>(Json::object()))
{
    if (_file.empty()) {
        return;
    }
    fs::path save;
    try {
        save = followLinks(_file);
    } catch (const std::system_error& error) {
        holdBack("its links lead nowhere: " + error.code().message());
        return;
    }
    std::error_code lookError;
    const fs::file_type type = fs::symlink_status(save, lookError).type();
    const std::string leadsTo = save == _file ? "it " : "it leads to " + save.lexically_normal().string() + ", which ";
    if (type == fs::file_type::not_found) {
        return;
    }
    if (lookError) {
        holdBack(closedFolderOnTheWay(save).value_or(leadsTo + "cannot be looked at: " + lookError.message()));
        return;
    }
    if (type != fs::file_type::regular) {
        holdBack(leadsTo + "is " + kindOf(type) + ", not a save");
        return;
    }
    std::string cause;
    FileIdentity identity;
    const std::optional<std::string> text = readText(save, cause, &identity);
    if (!cause.empty()) {
        holdBack(leadsTo + cause);
        return;
    }
    std::optional<Json> values = text ? parseObject(*text) : std::nullopt;
    const std::string compact = values ? compactText(*values) : std::string();
    if (values && fitsInASave(compact)) {
        *_values = std::move(*values);
        _lastSeen = identity;
        _lastTextHash = hashOf(*text);
        return;
    }
    if (!text || values) {
        const std::uintmax_t size = std::max<std::uintmax_t>(identity.size, compact.size());
        _setAsideBecause = "is too large: it takes " + std::to_string(size) + " bytes, and a save may take " +
                           std::to_string(MAX_COMPACT_BYTES) + " at most";
    }
    setUnreadableFileAside();
}

JsonStore::JsonStore(fs::path a_file, SaveLock& a_lock) : JsonStore(std::move(a_file))
{
    _lock = &a_lock;
    if (a_lock.isHeld()) {
        removeLeftovers(_file);
    }
}

JsonStore::~JsonStore() = default;

std::optional<StoreValue> JsonStore::get(const std::string& a_key) const
{
    const auto value = _values->find(a_key);
    if (value == _values->end()) {
        return std::nullopt;
    }
    if (value->is_boolean()) {
        return value->get<bool>();
    }
    if (const std::optional<std::int64_t> number = wholeNumber(*value)) {
        return *number;
    }
    if (isListOfTexts(*value)) {
        return value->get<std::vector<std::string>>();
    }
    return std::nullopt;
}

void JsonStore::set(const std::string& a_key, StoreValue a_value)
{
    std::visit([&](auto& a_plain) { (*_values)[a_key] = std::move(a_plain); }, a_value);
}

void JsonStore::refuse(const std::string& a_key)
{
    const auto value = _values->find(a_key);
    if (value == _values->end() || _hasFlushed) {
        return;
    }
    std::string shown = value->dump(-1, ' ', false, Json::error_handler_t::replace);
    if (shown.size() > SHOWN_LENGTH) {
        shown = shown.substr(0, SHOWN_LENGTH) + "...";
    }
    debugLine("The value of \"" + a_key + "\" in " + _file.string() + ", " + shown +
              ", is of no use: it takes its default");
    _refusedValues.push_back("\"" + a_key + "\" (" + shown + ")");
    _isFileToBeKept = true;
}

void JsonStore::flush()
{
    if (_heldBack) {
        return;
    }
    if (_file.empty()) {
        fail("there is no data folder", "there is no data folder");
        return;
    }
    if (_isUnreadableFileInTheWay) {
        setUnreadableFileAside();
    }
    if (_isUnreadableFileInTheWay) {
        const std::string cause = "the file there cannot be read, nor moved out of the way";
        fail(cause, cause);
        return;
    }
    try {
        makeFolderAgain();
        if (_lock != nullptr) {
            _lock->keep();
        }
        // What held the refused values has gone then, and what replaced it is kept whole.
        if (keepOtherFile()) {
            _isFileToBeKept = false;
        }
        if (_isFileToBeKept) {
            keepFileAsItWas();
        }
        const std::string written = text();
        const auto remember = [&](const FileIdentity& a_written) {
            _lastSeen = a_written;
            _lastTextHash = hashOf(written);
            _hasFlushed = true;
        };
        try {
            // A new save after a damaged one is as private as that was.
            remember(_writer->replace(_file, written, _setAsideAs.value_or(fs::path())));
        } catch (const UnsyncedReplace& failure) {
            // What stands there is the store's own all the same, and no other program's to be kept at the next flush.
            remember(failure.written);
            throw;
        }
    } catch (const Refusal& refusal) {
        fail(refusal.what(), refusal.what());
    } catch (const std::system_error& error) {
        fail(error.what(), error.code().message());
    }
}

std::string JsonStore::text() const
{
    std::string compact = compactText(*_values);
    // What the next start would refuse is not written. Only a save that another program filled up to the limit grows
    // past it, with the game's own values.
    if (!fitsInASave(compact)) {
        throw Refusal("the save has grown too large to be read back");
    }
    std::string indented = _values->dump(INDENT, ' ', false, Json::error_handler_t::replace) + '\n';
    // Indented, a large save would take more than a start reads.
    return indented.size() <= MAX_FILE_BYTES ? indented : compact + '\n';
}

void JsonStore::makeFolderAgain() const
{
    const fs::path folder = _file.parent_path();
    std::error_code error;
    if (folder.empty() || fs::symlink_status(folder, error).type() != fs::file_type::not_found) {
        return;
    }
    // A cleaner, or a player tidying up, may take it away while the game runs.
    try {
        makeFolders(folder);
    } catch (const std::system_error& failure) {
        throw Refusal(failure.what());
    }
    debugLine("The folder " + folder.string() + " had gone, and is made again");
}

bool JsonStore::keepOtherFile()
{
    const fs::path there = followLinks(_file);
    const std::optional<FileIdentity> identity = identityOf(there);
    if (!identity || identity == _lastSeen) {
        return false;
    }
    // A backup put back, a synchronising program, a copy from another machine: nothing says which save the player
    // wants, so neither is lost.
    std::string cause;
    const std::optional<std::string> text = readText(there, cause);
    if (!text) {
        throw Refusal("another save was put in its place, and it " + (cause.empty() ? "is too large" : cause) +
                      ", so that it cannot be kept");
    }
    if (_lastSeen && hashOf(*text) == _lastTextHash) {
        return false;
    }
    if (const std::optional<fs::path> kept = keptCopyOf(there, *text, OTHER_ENDING)) {
        debugLine("Another save was put in place of " + there.string() + "; it is kept already as " + kept->string());
        return true;
    }
    const fs::path keptAs = unusedName(there, OTHER_ENDING);
    _writer->replace(keptAs, *text, there);
    debugLine("Another save was put in place of " + there.string() + "; it is kept as " + keptAs.string());
    otherFileKept.emit(keptAs);
    return true;
}

void JsonStore::keepFileAsItWas()
{
    const fs::path original = followLinks(_file);
    std::string cause;
    const std::optional<std::string> text = readText(original, cause);
    if (!text && !isAbsent(original)) {
        throw std::system_error(std::make_error_code(std::errc::io_error),
                                "reading the file to keep it" + (cause.empty() ? "" : ", which " + cause));
    }
    if (text) {
        std::optional<fs::path> keptAs = keptCopyOf(original, *text, KEPT_ENDING);
        if (!keptAs) {
            keptAs = unusedName(original, KEPT_ENDING);
            // As private as the save.
            _writer->replace(*keptAs, *text, original);
            debugLine("The save as it was, before a value is dropped, is kept as " + keptAs->string());
        }
        refusedValuesKept.emit(_refusedValues, *keptAs);
    }
    _isFileToBeKept = false;
}

void JsonStore::fail(const std::string& a_details, const std::string& a_cause)
{
    debugLine("Cannot save" + (_file.empty() ? "" : " " + _file.string()) + ": " + a_details);
    flushFailed.emit(a_cause);
}

void JsonStore::holdBack(const std::string& a_cause)
{
    debugLine("Cannot use " + _file.string() + ": " + a_cause + "; it is left as it is, and nothing is saved");
    _heldBack = a_cause;
}

void JsonStore::setUnreadableFileAside()
{
    // Beside the file that a link leads to, so that the link leads to the new one.
    const fs::path unreadable = followedIfPossible(_file);
    if (typeAt(unreadable) != fs::file_type::regular) {
        _isUnreadableFileInTheWay = !isAbsent(_file);
        return;
    }
    const fs::path keptAs = unusedName(unreadable, ".unreadable-");
    std::error_code error;
    fs::rename(unreadable, keptAs, error);

    _isUnreadableFileInTheWay = !isAbsent(_file);
    if (!error) {
        _setAsideAs = keptAs;
    }
    debugLine("Cannot use " + _file.string() + ": it " + _setAsideBecause +
              (error ? ", and cannot be moved out of the way of a new one: " + error.message()
                     : "; it is kept as " + keptAs.string()));
}

} // namespace plinkett
