#include "desktop/storage/AtomicWriter.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <system_error>
#include <utility>

namespace plinkett {

namespace {

constexpr mode_t FILE_MODE = 0644;

template <class Result>
Result check(Result a_result, const char* a_step)
{
    if (a_result < 0) {
        throw std::system_error(errno, std::generic_category(), a_step);
    }
    return a_result;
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

void AtomicWriter::replace(const std::filesystem::path& a_file, std::string_view a_content)
{
    const Descriptor folder(check(open(a_file.parent_path().c_str(), O_RDONLY | O_DIRECTORY), "opening the folder"));
    // Two running games take turns at the temporary file. A file system without locks is no reason not to save.
    flock(folder.get(), LOCK_EX);

    const std::filesystem::path temporary = a_file.string() + ".tmp";
    try {
        writeAndSync(temporary, a_content);
        check(rename(temporary.c_str(), a_file.c_str()), "renaming");
    } catch (const std::system_error&) {
        unlink(temporary.c_str());
        throw;
    }
    check(sync(folder.get()), "syncing the folder");
}

void AtomicWriter::writeAndSync(const std::filesystem::path& a_file, std::string_view a_content)
{
    Descriptor file(check(open(a_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC), "creating"));
    while (!a_content.empty()) {
        a_content.remove_prefix(check(write(file.get(), a_content), "writing"));
    }
    check(sync(file.get()), "syncing");
    check(close(file.release()), "closing");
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

} // namespace plinkett
