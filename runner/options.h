#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

/// What the command line asks for.
struct Options {
    enum class Command { Run, Save, Script, Help };

    /// Throws a `Failure` for bad usage.
    static Options parse(const QStringList& arguments);
    static QStringView usage();

    Command command = Command::Run;
    QString file;  ///< The flow or the script.
    QString input;
    QString output = "-";
    std::optional<QString> pin1;
    std::optional<QString> sortedOn;
    std::optional<QString> workdir;
    QHash<QString, QString> variables;
};
