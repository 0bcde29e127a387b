#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string_view>

namespace plinkett {

/// The file that a path names at the end of its symbolic links; the path itself when it is no link. A link that leads
/// nowhere gives the place where it points. Throws `std::system_error` for a loop of links.
std::filesystem::path followLinks(const std::filesystem::path& a_file);

/// Removes the temporary files of `AtomicWriter` that a game ended in the middle of a save left beside the file that
/// the path leads to: regular files of exactly that name form, and nothing else. Only for the one game that may save
/// there, since another one's would be in use.
void removeLeftovers(const std::filesystem::path& a_file);

/// Replaces a file so that a kill or a power cut at any moment leaves the old one or the new one.
class AtomicWriter
{
public:
    virtual ~AtomicWriter() = default;

    /// Through symbolic links, beside the file that they lead to, which keeps its mode, or takes that of another
    /// file. The content goes to a new temporary file first, which neither follows nor replaces whatever already has
    /// its name. Throws `std::system_error`, and then the file is still whole and no temporary file is left.
    void replace(const std::filesystem::path& a_file, std::string_view a_content,
                 const std::filesystem::path& a_modeOf = {});

protected:
    // The system calls, one by one, so that each can be made to fail.
    virtual int open(const char* a_path, int a_flags);
    virtual ssize_t write(int a_descriptor, std::string_view a_bytes);
    virtual int sync(int a_descriptor);
    virtual int close(int a_descriptor);
    virtual int rename(const char* a_from, const char* a_to);

private:
    std::filesystem::path createTemporary(const std::filesystem::path& a_file, int& a_descriptor);
    static void keepMode(const std::filesystem::path& a_file, int a_descriptor);
    /// Takes the descriptor over.
    void writeAndSync(int a_descriptor, std::string_view a_content);
};

} // namespace plinkett
