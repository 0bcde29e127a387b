#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <vector>

namespace plinkett {

/// A child process that does not outlive this object, nor the test.
class Process
{
public:
    /// It runs in the root folder, and both of its outputs go to the file.
    Process(std::vector<std::string> a_command, const std::filesystem::path& a_outputFile);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    pid_t id() const { return _id; }
    void signal(int a_signal);
    /// As a shell gives it; nothing while the process runs.
    std::optional<int> exitStatus();

private:
    pid_t _id;
    std::optional<int> _exitStatus;
};

} // namespace plinkett
