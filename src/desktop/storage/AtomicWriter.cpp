#include "desktop/storage/AtomicWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <system_error>
#include <utility>

namespace plinkett {

namespace {

namespace fs = std::filesystem;

constexpr mode_t FILE_MODE = 0644;
constexpr mode_t FOLDER_MODE = 0700;
/// As many as the system itself follows.
constexpr int MAX_LINKS = 40;
constexpr int MAX_TEMPORARY_NAMES = 100;
constexpr int NAME_LENGTH = 6;
constexpr std::string_view NAME_LETTERS = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::string_view TEMPORARY_ENDING = ".tmp-";
constexpr mode_t ALL_PERMISSIONS = 07777;

/// Of exactly the form that `createTemporary` gives a file of this name.
bool isTemporaryName(std::string_view a_name, std::string_view a_fileName)
{
    if (!a_name.starts_with(a_fileName)) {
        return false;
    }
    a_name.remove_prefix(a_fileName.size());
    if (!a_name.starts_with(TEMPORARY_ENDING)) {
        return false;
    }
    a_name.remove_prefix(TEMPORARY_ENDING.size());
    return a_name.size() == NAME_LENGTH && a_name.find_first_not_of(NAME_LETTERS) == std::string_view::npos;
}

template <class Result>
Result check(Result a_result, const char* a_step)
{
    if (a_result < 0) {
        throw std::system_error(errno, std::generic_category(), a_step);
    }
    return a_result;
}

/// What a file system that cannot keep a mode answers. Some systems tell the last two apart.
constexpr std::array KEEPS_NO_MODES{ENOSYS, EPERM, EOPNOTSUPP, ENOTSUP};

bool keepsNoModes(int a_error)
{
    return std::ranges::find(KEEPS_NO_MODES, a_error) != KEEPS_NO_MODES.end();
}

class Descriptor
{
public:
    explicit Descriptor(int a_number) : _number(a_number) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    ~Descriptor()
    {
        if (_number >= 0) {
            ::close(_number);
        }
    }

    int get() const { return _number; }
    int release() { return std::exchange(_number, -1); }

private:
    int _number;
};

} // namespace

FileIdentity identityFrom(const struct stat& a_status)
{
    return {.device = a_status.st_dev,
            .inode = a_status.st_ino,
            .size = a_status.st_size,
            .modified = a_status.st_mtim,
            .changed = a_status.st_ctim};
}

bool FileIdentity::operator==(const FileIdentity& a_other) const
{
    const auto isSame = [](const std::timespec& a_one, const std::timespec& a_two) {
        return a_one.tv_sec == a_two.tv_sec && a_one.tv_nsec == a_two.tv_nsec;
    };
    return device == a_other.device && inode == a_other.inode && size == a_other.size &&
           isSame(modified, a_other.modified) && isSame(changed, a_other.changed);
}

std::optional<FileIdentity> identityOf(const fs::path& a_file)
{
    struct stat status
    {};
    if (::lstat(a_file.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return std::nullopt;
    }
    return identityFrom(status);
}

void makeFolders(const fs::path& a_folder)
{
    fs::path made;
    for (const fs::path& part : a_folder) {
        made /= part;
        if (::mkdir(made.c_str(), FOLDER_MODE) != 0 && errno != EEXIST) {
            throw std::system_error(errno, std::generic_category(), "cannot make " + made.string());
        }
    }
    std::error_code error;
    if (!fs::is_directory(a_folder, error)) {
        throw std::system_error(ENOTDIR, std::generic_category(), a_folder.string());
    }
}

fs::path followLinks(const fs::path& a_file)
{
    fs::path file = a_file;
    for (int links = 0;; ++links) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(file, error))) {
            return file;
        }
        const fs::path target = fs::read_symlink(file, error);
        if (error || links == MAX_LINKS) {
            throw std::system_error(error ? error : std::make_error_code(std::errc::too_many_symbolic_link_levels),
                                    "following the links");
        }
        // An absolute target replaces the folder.
        file = file.parent_path() / target;
    }
}

void removeLeftovers(const fs::path& a_file)
{
    fs::path target;
    try {
        target = followLinks(a_file);
    } catch (const std::system_error&) {
        return;
    }
    const fs::path folder = target.has_parent_path() ? target.parent_path() : ".";
    const std::string fileName = target.filename();
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        if (isTemporaryName(entry->path().filename().native(), fileName) &&
            entry->symlink_status(error).type() == fs::file_type::regular) {
            fs::remove(entry->path(), error);
        }
    }
}

FileIdentity AtomicWriter::replace(const fs::path& a_file, std::string_view a_content, const fs::path& a_modeOf)
{
    const fs::path target = followLinks(a_file);
    const fs::path folderPath = target.has_parent_path() ? target.parent_path() : ".";
    // Not held with an flock: whatever holds the folder, a backup or another game, the save would wait on it. Two
    // games that write here at once, where links lead two saves into one folder or the lock could not be had, each
    // write a file of their own name and rename it whole, so that the file is one game's or the other's.
    const Descriptor folder(check(open(folderPath.c_str(), O_RDONLY | O_DIRECTORY), "opening the folder"));

    int descriptor = -1;
    const fs::path temporary = createTemporary(target, descriptor);
    int looking = -1;
    try {
        keepMode(target, a_modeOf, descriptor);
        looking = writeAndSync(descriptor, a_content);
        check(rename(temporary.c_str(), target.c_str()), "renaming");
    } catch (const std::system_error&) {
        if (looking >= 0) {
            ::close(looking);
        }
        unlink(temporary.c_str());
        throw;
    }
    // Once it has its name, since on some file systems the rename moves its change time.
    const Descriptor inPlace(looking);
    struct stat status
    {};
    check(fstat(inPlace.get(), &status), "looking at what was written");
    const FileIdentity written = identityFrom(status);
    if (sync(folder.get()) < 0) {
        throw UnsyncedReplace(errno, "syncing the folder", written);
    }
    return written;
}

fs::path AtomicWriter::createTemporary(const fs::path& a_file, int& a_descriptor)
{
    // A name of its own each time, since whatever has one already is not ours to follow or replace: be it a link
    // planted there, or what a kill left halfway, which would otherwise be in the way of every later save.
    // Drawn afresh each time, so that a copy of the process does not draw the same names.
    std::random_device random;
    std::uniform_int_distribution<std::size_t> pick(0, NAME_LETTERS.size() - 1);
    for (int attempt = 1;; ++attempt) {
        std::string temporary = a_file.string() + std::string(TEMPORARY_ENDING);
        for (int letter = 0; letter < NAME_LENGTH; ++letter) {
            temporary += NAME_LETTERS[pick(random)];
        }
        a_descriptor = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
        if (a_descriptor >= 0) {
            return temporary;
        }
        if (errno != EEXIST || attempt == MAX_TEMPORARY_NAMES) {
            check(a_descriptor, "creating");
        }
    }
}

void AtomicWriter::keepMode(const fs::path& a_file, const fs::path& a_modeOf, int a_descriptor)
{
    // A player who keeps the save from other eyes (0600) finds it so after every save.
    struct stat status
    {};
    if ((::lstat(a_file.c_str(), &status) == 0 && S_ISREG(status.st_mode)) ||
        (!a_modeOf.empty() && ::lstat(a_modeOf.c_str(), &status) == 0 && S_ISREG(status.st_mode))) {
        // FAT and exFAT, and some network mounts, keep no modes, and a save is written there all the same. The new
        // file is this user's own, so that a refusal is the file system's.
        if (changeMode(a_descriptor, status.st_mode & ALL_PERMISSIONS) != 0 && !keepsNoModes(errno)) {
            check(-1, "keeping the mode");
        }
    }
}

int AtomicWriter::writeAndSync(int a_descriptor, std::string_view a_content)
{
    Descriptor file(a_descriptor);
    while (!a_content.empty()) {
        a_content.remove_prefix(check(write(file.get(), a_content), "writing"));
    }
    check(sync(file.get()), "syncing");
    Descriptor looking(check(::fcntl(file.get(), F_DUPFD_CLOEXEC, 0), "looking at what was written"));
    check(close(file.release()), "closing");
    return looking.release();
}

int AtomicWriter::open(const char* a_path, int a_flags)
{
    return ::open(a_path, a_flags | O_CLOEXEC, FILE_MODE);
}

ssize_t AtomicWriter::write(int a_descriptor, std::string_view a_bytes)
{
    return ::write(a_descriptor, a_bytes.data(), a_bytes.size());
}

int AtomicWriter::sync(int a_descriptor)
{
    return ::fsync(a_descriptor);
}

int AtomicWriter::close(int a_descriptor)
{
    return ::close(a_descriptor);
}

int AtomicWriter::rename(const char* a_from, const char* a_to)
{
    return ::rename(a_from, a_to);
}

int AtomicWriter::changeMode(int a_descriptor, mode_t a_mode)
{
    return ::fchmod(a_descriptor, a_mode);
}

} // namespace plinkett
