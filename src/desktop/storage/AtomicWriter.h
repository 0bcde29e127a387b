#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string_view>

namespace plinkett {

/// Replaces a file so that a kill or a power cut at any moment leaves the old one or the new one.
class AtomicWriter
{
public:
    virtual ~AtomicWriter() = default;

    /// Throws `std::system_error`, and then the file is still whole.
    void replace(const std::filesystem::path& a_file, std::string_view a_content);

protected:
    // The system calls, one by one, so that each can be made to fail.
    virtual int open(const char* a_path, int a_flags);
    virtual ssize_t write(int a_descriptor, std::string_view a_bytes);
    virtual int sync(int a_descriptor);
    virtual int close(int a_descriptor);
    virtual int rename(const char* a_from, const char* a_to);

private:
    void writeAndSync(const std::filesystem::path& a_file, std::string_view a_content);
};

} // namespace plinkett
