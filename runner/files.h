#pragma once

// The runner's files. "-" is standard input or output. Every error is thrown as a `Failure` that
// names the file, and no wait outlasts an interruption.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <span>
#include <string_view>

/// If standard input, output or error is closed, keeps another file from taking its place. Using
/// it still fails.
void reserveStandardDescriptors();

class InputFile {
public:
    explicit InputFile(const QString& path);
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;
    ~InputFile();

    /// The next bytes, in `room`; none at the end.
    std::string_view read(std::span<char> room);
    /// The share that has been read, or -1 when the size is unknown.
    float completion() const;

    const QString name;

private:
    int descriptor;
    std::int64_t size = 0;
    std::int64_t position = 0;
};

bool canBeReadTwice(const QString& path);

/// The content of a flow or a script. That it cannot be read counts as bad usage.
QByteArray readWholeFile(const QString& path);

/// A regular file is written beside its place and moved there by `commit`, so it is either complete
/// or as it was. A device, a pipe or standard output is written directly.
class OutputFile {
public:
    explicit OutputFile(const QString& path);
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    ~OutputFile();

    bool isTerminal() const;
    void write(std::string_view bytes);
    void commit();

private:
    [[noreturn]] void fail() const;

    QString name;
    int descriptor = -1;
    QByteArray target;
    QByteArray temporary;  ///< Empty when there is none to remove.
};

void writeToStandardOutput(QStringView text);
