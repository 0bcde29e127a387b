#pragma once

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <functional>
#include <string>

namespace plinkett {

/// Another user's file, which the one who runs `asAnotherUser` may not read. Root reads anything, so root's file is
/// private to root and its folders open to all; anyone else's is closed to its owner too.
inline void makeUnreadable(const std::filesystem::path& a_file)
{
    namespace fs = std::filesystem;
    if (geteuid() != 0) {
        fs::permissions(a_file, fs::perms::none);
        return;
    }
    fs::permissions(a_file, fs::perms::owner_read | fs::perms::owner_write);
    for (fs::path folder = a_file.parent_path(); folder != folder.root_path(); folder = folder.parent_path()) {
        fs::permissions(folder, fs::perms::others_exec | fs::perms::others_read, fs::perm_options::add);
    }
}

/// What the job gives, run as a user who owns none of the files made so far: for root, in a child as nobody.
inline std::string asAnotherUser(const std::function<std::string()>& a_job)
{
    if (geteuid() != 0) {
        return a_job();
    }
    constexpr uid_t NOBODY = 65534;
    std::array<int, 2> answer{};
    if (pipe(answer.data()) != 0) {
        return "no pipe";
    }
    const pid_t child = fork();
    if (child == 0) {
        close(answer[0]);
        // Without root's groups too, which a login as root has.
        const bool isNobody = setgroups(0, nullptr) == 0 && setgid(NOBODY) == 0 && setuid(NOBODY) == 0;
        const std::string text = isNobody ? a_job() : "cannot become nobody";
        const bool isWritten = write(answer[1], text.data(), text.size()) == static_cast<ssize_t>(text.size());
        _exit(isWritten ? 0 : 1);
    }
    close(answer[1]);
    std::string text;
    std::array<char, 256> buffer{};
    for (ssize_t count = 0; (count = read(answer[0], buffer.data(), buffer.size())) > 0;) {
        text.append(buffer.data(), static_cast<std::size_t>(count));
    }
    close(answer[0]);
    waitpid(child, nullptr, 0);
    return text;
}

} // namespace plinkett
