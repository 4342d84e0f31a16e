/*
 * Reads, writes and lists files and runs external programs for the bake jobs. Failures to read,
 * write or run are thrown as exceptions, while a missing folder simply lists nothing. RunProgram
 * collects a program's output through a pipe: it starts the program, closes its own writing end,
 * reads to the end and only then waits for the exit status.
 */
#include "bake/Files.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <fcntl.h>
#include <fmt/format.h>
#include <fstream>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Bake {

namespace fs = std::filesystem;

namespace {

// Reading ends only when every copy of the pipe's writing end is closed, or on an error.
std::string ReadToEnd(int descriptor)
{
    std::string text;
    std::array<char, 4096> buffer;
    for (ssize_t count; (count = read(descriptor, buffer.data(), buffer.size())) > 0;) {
        text.append(buffer.data(), static_cast<std::size_t>(count));
    }
    return text;
}

/// Starts the program with both its outputs going to `output`; returns 0 or an error number.
int Spawn(std::vector<std::string> arguments, int output, pid_t& process)
{
    // These point into `arguments`, which therefore must not change until the program has started.
    std::vector<char*> pointers;
    for (auto& argument : arguments) {
        pointers.push_back(argument.data());
    }
    pointers.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // A program that tries to read input gets end-of-file at once instead of waiting.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // Duplicates made by dup2 lose the close-on-exec flag, so the program keeps its outputs
    // although the pipe itself is closed in it.
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output, STDERR_FILENO);
    const int error = posix_spawnp(&process, pointers[0], &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return error;
}

}

std::vector<Path> ListFiles(const Path& folder, std::string_view extension)
{
    std::vector<Path> files;
    if (!fs::is_directory(folder)) {
        return files;
    }
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension)) {
            files.push_back(entry.path());
        }
    }
    // Directory iteration has no specified order; sorting makes results repeatable.
    std::ranges::sort(files);
    return files;
}

std::string ReadFile(const Path& file)
{
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        throw std::runtime_error(fmt::format("{}: cannot be read", file.string()));
    }
    std::string bytes(fs::file_size(file), '\0');
    stream.read(bytes.data(), std::ssize(bytes));
    return bytes;
}

void WriteFile(const Path& file, std::string_view bytes)
{
    fs::create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary);
    // Flushing here brings out errors such as a full disk, which the stream's destructor would
    // swallow.
    if (!stream.write(bytes.data(), std::ssize(bytes)).flush()) {
        throw std::runtime_error(fmt::format("{}: cannot be written", file.string()));
    }
}

std::string RunProgram(const std::vector<std::string>& arguments)
{
    // Close-on-exec, or a program that another job starts meanwhile would keep this pipe open.
    std::array<int, 2> pipeEnds;
    if (pipe2(pipeEnds.data(), O_CLOEXEC) != 0) {
        throw std::system_error(errno, std::generic_category(), "pipe");
    }
    pid_t process = 0;
    const int error = Spawn(arguments, pipeEnds[1], process);
    // While this process held a writing end, ReadToEnd would never see the end.
    close(pipeEnds[1]);
    // Reading comes before waiting, since a program that fills the pipe blocks until someone reads
    // and would never exit.
    std::string printed = ReadToEnd(pipeEnds[0]);
    close(pipeEnds[0]);
    // Checked only after both ends are closed, so a failed start leaks no descriptor.
    if (error != 0) {
        throw std::system_error(error, std::generic_category(), "cannot start " + arguments.front());
    }

    int status = 0;
    // A program killed by a signal has not exited normally and counts as failed too.
    if (waitpid(process, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error(fmt::format("`{}` failed:\n{}", fmt::join(arguments, " "), printed));
    }
    return printed;
}

}
