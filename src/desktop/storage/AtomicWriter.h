#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <ctime>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>

namespace plinkett {

/// The file that a path names at the end of its symbolic links; the path itself when it is no link. A link that leads
/// nowhere gives the place where it points. Throws `std::system_error` for a loop of links.
std::filesystem::path followLinks(const std::filesystem::path& a_file);

/// What tells one file from another at a name, and a file from itself once it has been written.
struct FileIdentity
{
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    std::timespec modified{};
    /// Which a program that writes the file in place and puts its time back moves all the same.
    std::timespec changed{};

    bool operator==(const FileIdentity& a_other) const;
};

/// From a replace whose new file is in place, but whose folder could not be synced, so that a power cut may yet bring
/// back the file before it.
struct UnsyncedReplace : std::system_error
{
    UnsyncedReplace(int a_error, const char* a_step, const FileIdentity& a_written)
        : std::system_error(a_error, std::generic_category(), a_step), written(a_written)
    {}

    FileIdentity written;
};

/// Of the regular file at the path itself; nothing for anything else.
std::optional<FileIdentity> identityOf(const std::filesystem::path& a_file);
FileIdentity identityFrom(const struct stat& a_status);

/// Makes the folder, and each folder missing on the way, for the user alone. Throws `std::system_error`.
void makeFolders(const std::filesystem::path& a_folder);

/// Removes the temporary files of `AtomicWriter` that a game ended in the middle of a save left beside the file that
/// the path leads to: regular files of exactly that name form, and nothing else. Only for the one game that may save
/// there, since another one's would be in use.
void removeLeftovers(const std::filesystem::path& a_file);

/// Replaces a file so that a kill or a power cut at any moment leaves the old one or the new one.
class AtomicWriter
{
public:
    virtual ~AtomicWriter() = default;

    /// Through symbolic links, beside the file that they lead to, which keeps its mode, or where there is none yet
    /// takes that of another file, where the file system keeps modes. The content goes to a new temporary file first,
    /// which neither follows nor replaces whatever already has its name. Gives what the new file is. Throws
    /// `std::system_error`, and then the file is still whole and no temporary file is left: the old one, or with
    /// `UnsyncedReplace` the new one.
    FileIdentity replace(const std::filesystem::path& a_file, std::string_view a_content,
                         const std::filesystem::path& a_modeOf = {});

protected:
    // The system calls, one by one, so that each can be made to fail.
    virtual int open(const char* a_path, int a_flags);
    virtual ssize_t write(int a_descriptor, std::string_view a_bytes);
    virtual int sync(int a_descriptor);
    virtual int close(int a_descriptor);
    virtual int rename(const char* a_from, const char* a_to);
    virtual int changeMode(int a_descriptor, mode_t a_mode);

private:
    std::filesystem::path createTemporary(const std::filesystem::path& a_file, int& a_descriptor);
    void keepMode(const std::filesystem::path& a_file, const std::filesystem::path& a_modeOf, int a_descriptor);
    /// Takes the descriptor over, and gives another of the same file, to look at it once it has its name.
    int writeAndSync(int a_descriptor, std::string_view a_content);
};

} // namespace plinkett
