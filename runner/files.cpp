#include "runner/files.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "host/unicode.h"
#include "runner/failure.h"
#include "runner/interruption.h"

namespace {

[[noreturn]] void failWithErrno(const char* verb, const QString& name) {
    const int error = errno;
    if (wasInterrupted()) throw Failure{ExitStatus::Interrupted, {}};
    throw Failure{ExitStatus::RunFailed,
                  QString("cannot %1 %2: %3").arg(verb, name, qt_error_string(error))};
}

/// Waits in short spells, since a signal may come just before the wait begins.
void await(int descriptor, short event) {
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
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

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
    if (path == "-" || (exists && !S_ISREG(status.st_mode))) {
        descriptor = openOrDuplicate(path, O_WRONLY, STDOUT_FILENO);
        if (descriptor < 0) fail();
        return;
    }

    // A link stays, and the file behind it is replaced.
    const QFileInfo place(exists ? QFileInfo(path).canonicalFilePath() : path);
    target = QFile::encodeName(place.filePath());
    if (exists && ::access(target.constData(), W_OK) != 0) fail();
    temporary = QFile::encodeName(place.path()) + "/.quelmar-run-XXXXXX";
    descriptor = ::mkstemp(temporary.data());
    if (descriptor < 0) fail();
    ::fchmod(descriptor, exists ? status.st_mode & 0777 : modeOfNewFiles());
}

OutputFile::~OutputFile() {
    if (descriptor >= 0) ::close(descriptor);
    if (!temporary.isEmpty()) ::unlink(temporary.constData());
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
