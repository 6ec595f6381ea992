/*
 * Test fixture that drives command lines through `sh`. A test puts input in the folder with
 * `write`, gets a `Result` from `run`, then looks at what is left with `files` and `read`. To act
 * while the command is still going, it calls `start` and then `finish` itself; both work on the
 * one `process`.
 */
#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>

#include "tests/support/expect.h"

/// Runs shell commands in an empty folder, which is also their TMPDIR, with `quelmar-run` on the
/// PATH.
class Shell : public testing::Test {
protected:
    struct Result {
        int status;
        std::string out;
        std::string err;
    };

    void write(const QString& name, std::string_view content) const {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QFile::WriteOnly));
        file.write(content.data(), std::ssize(content));
    }

    std::string read(const QString& path) const {
        QFile file(QDir(folder.path()).filePath(path));
        EXPECT_TRUE(file.open(QFile::ReadOnly)) << path.toStdString();
        return file.readAll().toStdString();
    }

    QStringList files() const { return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden); }

    void start(const QString& command) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The test program's own directory goes first, so a program built beside it wins over an
        // installed one of the same name.
        environment.insert(
            "PATH", QCoreApplication::applicationDirPath() + ':' + environment.value("PATH"));
        environment.insert("TMPDIR", folder.path());
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(folder.path());
        process.start("sh", {"-c", command});
        ASSERT_TRUE(process.waitForStarted());
    }

    Result finish() {
        EXPECT_TRUE(process.waitForFinished(120000));
        // A crash has no exit code of its own; -1 keeps it apart from the codes 0 to 255.
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                process.readAllStandardOutput().toStdString(),
                process.readAllStandardError().toStdString()};
    }

    Result run(const QString& command) {
        start(command);
        // A command that reads standard input would otherwise wait for its end until `finish`
        // times out.
        process.closeWriteChannel();
        return finish();
    }

    QTemporaryDir folder;
    QProcess process;
};
