/*
 * Runs a command as a child with both of its outputs in a file, and sees to its end when the
 * object goes. The status is fetched without blocking and kept, because a child can be waited for
 * just once. signal asks for it first, so that no signal goes to an id that has been given up.
 */
#include "executable/Process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <thread>

namespace plinkett {

namespace {

constexpr int NOT_FOUND = 127;
constexpr int KILLED_BY_SIGNAL = 128;

} // namespace

Process::Process(std::vector<std::string> a_command, const std::filesystem::path& a_outputFile)
{
    // One element more than the words stays null, which is how execvp finds the end.
    std::vector<char*> arguments(a_command.size() + 1);
    std::transform(a_command.begin(), a_command.end(), arguments.begin(), [](auto& a_word) { return a_word.data(); });
    const int output = open(a_outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);

    _id = fork();
    if (_id == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (chdir("/") == 0 && dup2(output, STDOUT_FILENO) >= 0 && dup2(output, STDERR_FILENO) >= 0) {
            execvp(arguments[0], arguments.data());
        }
        perror(arguments[0]);
        _exit(NOT_FOUND);
    }
    close(output);
    if (_id < 0) {
        throw std::runtime_error("cannot start " + a_command[0]);
    }
}

Process::~Process()
{
    // Politely at first, so that it can take its sockets and locks along.
    signal(SIGTERM);
    // 300 tries of 10 ms are about three seconds of grace.
    for (int tries = 0; tries < 300 && !exitStatus(); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (!exitStatus()) {
        signal(SIGKILL);
        waitpid(_id, nullptr, 0);
    }
}

void Process::signal(int a_signal)
{
    if (!exitStatus()) {
        kill(_id, a_signal);
    }
}

std::optional<int> Process::exitStatus()
{
    if (int status = 0; !_exitStatus && waitpid(_id, &status, WNOHANG) == _id) {
        // A child ended by SIGKILL, signal 9, gives 128 + 9 = 137.
        _exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : KILLED_BY_SIGNAL + WTERMSIG(status);
    }
    return _exitStatus;
}

} // namespace plinkett
