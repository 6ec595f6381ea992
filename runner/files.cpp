/*
 * Moves bytes through plain descriptors and turns a failed open, read or write into a `Failure`
 * built from errno. Reads and writes first pass through `await`, where a signal ends the wait. The
 * constructor of an output chooses between writing directly and writing a temporary file beside
 * the target. `commit` renames that file, and the destructor removes it if `commit` was not
 * reached.
 */
#include "runner/files.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include "host/unicode.h"
#include "runner/failure.h"
#include "runner/interruption.h"

namespace {

// errno is copied first, since later calls may change it. A call cut short by a signal also ends
// up here, so the interruption is checked before the error is described.
[[noreturn]] void failWithErrno(const char* verb, const QString& name) {
    const int error = errno;
    if (wasInterrupted()) throw Failure{ExitStatus::Interrupted, {}};
    throw Failure{ExitStatus::RunFailed,
                  QString("cannot %1 %2: %3").arg(verb, name, qt_error_string(error))};
}

/// Waits in short spells, since a signal may come just before the wait begins.
void await(int descriptor, short event) {
    // A timeout gives 0 and a signal gives -1, and both go round again to look at the flag. An
    // error or hang-up on the descriptor counts as ready, so the read or write that follows
    // reports it.
    pollfd request{descriptor, event, 0};
    do {
        if (wasInterrupted()) throw Failure{ExitStatus::Interrupted, {}};
    } while (::poll(&request, 1, 200) <= 0);
}

int openOrDuplicate(const QString& path, int flags, int standardDescriptor) {
    return path == "-" ? ::dup(standardDescriptor)
                       : ::open(QFile::encodeName(path).constData(), flags);
}

mode_t modeOfNewFiles() {
    // `umask` tells the mask only by replacing it, so it is put back at once. A mask of 022 gives
    // 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

bool isStandardOutput(const struct stat& file) {
    // Device and inode together identify a file, so `/dev/stdout`, or the name of the file that
    // the shell sent the output to, is recognized too.
    struct stat output = {};
    return ::fstat(STDOUT_FILENO, &output) == 0 && output.st_dev == file.st_dev &&
           output.st_ino == file.st_ino;
}

/// Where the links lead, even if no file is there yet.
std::filesystem::path behindLinks(std::filesystem::path path) {
    std::error_code noLink;
    // The bound ends a cycle of links. A relative link counts from the folder that holds it:
    // `out/a.csv` leading to `../b.csv` becomes `out/../b.csv`. An absolute one replaces the whole
    // path.
    for (int hops = 0; hops < 40; ++hops) {
        const std::filesystem::path next = std::filesystem::read_symlink(path, noLink);
        if (noLink) break;
        path = path.parent_path() / next;
    }
    return path;
}

}  // namespace

void reserveStandardDescriptors() {
    for (const int descriptor : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        // `open` takes the lowest free number, which is this one.
        if (::fcntl(descriptor, F_GETFD) < 0) {
            ::open("/dev/null", descriptor == STDIN_FILENO ? O_WRONLY : O_RDONLY);
        }
    }
}

InputFile::InputFile(const QString& path)
    : name(path == "-" ? "standard input" : path),
      descriptor(openOrDuplicate(path, O_RDONLY, STDIN_FILENO)) {
    if (descriptor < 0) failWithErrno("read", name);
    struct stat status = {};
    if (::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode)) size = status.st_size;
}

InputFile::~InputFile() {
    ::close(descriptor);
}

std::string_view InputFile::read(std::span<char> room) {
    await(descriptor, POLLIN);
    const ssize_t count = ::read(descriptor, room.data(), room.size());
    if (count < 0) failWithErrno("read", name);
    position += count;
    return {room.data(), static_cast<std::size_t>(count)};
}

float InputFile::completion() const {
    return size > 0 ? static_cast<float>(position) / static_cast<float>(size) : -1;
}

bool canBeReadTwice(const QString& path) {
    std::error_code ignored;
    return path != "-" && std::filesystem::is_regular_file(path.toStdString(), ignored);
}

QByteArray readWholeFile(const QString& path) {
    try {
        InputFile file(path);
        QByteArray content;
        std::array<char, 4096> room{};
        for (auto bytes = file.read(room); !bytes.empty(); bytes = file.read(room)) {
            content.append(bytes.data(), static_cast<int>(bytes.size()));
        }
        return content;
    } catch (const Failure& failure) {
        throw Failure{ExitStatus::BadUsage, failure.message};
    }
}

OutputFile::OutputFile(const QString& path) : name(path == "-" ? "standard output" : path) {
    struct stat status = {};
    const bool exists = ::stat(QFile::encodeName(path).constData(), &status) == 0;
    const bool standard = path == "-" || (exists && isStandardOutput(status));
    if (standard || (exists && !S_ISREG(status.st_mode))) {
        descriptor = openOrDuplicate(standard ? "-" : path, O_WRONLY, STDOUT_FILENO);
        if (descriptor < 0) fail();
        return;
    }

    const std::filesystem::path place = behindLinks(path.toStdString());
    target = place.c_str();
    // A rename asks for no write permission on the file it replaces, so a read-only target has to
    // be refused here.
    if (exists && ::access(place.c_str(), W_OK) != 0) fail();
    // The same folder means the same file system, which lets the rename in `commit` replace the
    // target in one step.
    temporary = (place.parent_path() / ".quelmar-run-XXXXXX").c_str();
    descriptor = ::mkstemp(temporary.data());
    if (descriptor < 0) fail();
    ::fchmod(descriptor, exists ? status.st_mode & 0777 : modeOfNewFiles());
}

OutputFile::~OutputFile() {
    if (descriptor >= 0) ::close(descriptor);
    if (!temporary.isEmpty()) ::unlink(temporary.constData());
}

bool OutputFile::isTerminal() const {
    return ::isatty(descriptor) != 0;
}

void OutputFile::write(std::string_view bytes) {
    while (!bytes.empty()) {
        await(descriptor, POLLOUT);
        const ssize_t count = ::write(descriptor, bytes.data(), bytes.size());
        if (count < 0 && errno != EAGAIN) fail();
        if (count > 0) bytes.remove_prefix(count);
    }
}

void OutputFile::commit() {
    // Closing can report a late write error, so it comes before the rename. `temporary` is cleared
    // only after success, so that after a failure the destructor still removes the file.
    if (::close(std::exchange(descriptor, -1)) != 0) fail();
    if (!temporary.isEmpty() && std::rename(temporary.constData(), target.constData()) != 0) fail();
    temporary.clear();
}

void OutputFile::fail() const {
    failWithErrno("write", name);
}

void writeToStandardOutput(QStringView text) {
    std::string bytes;
    OutputFile("-").write(assignUtf8(bytes, text));
}
