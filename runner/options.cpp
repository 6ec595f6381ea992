/*
 * Turns the command line into an `Options`, or throws a `Failure` that points to the help. Once
 * the options parse, help wins over the rest, save and script must stand alone, and what remains
 * is a run with its two files and its settings.
 */
#include "runner/options.h"

#include <QCommandLineParser>

#include "runner/failure.h"

namespace {

[[noreturn]] void reject(const QString& reason) {
    throw Failure{ExitStatus::BadUsage, reason + "\nTry 'quelmar-run --help'."};
}

std::optional<QString> valueOf(const QCommandLineParser& parser, const QString& name) {
    // An absent option leaves the choice to the caller, while an empty value, as in `--workdir=`,
    // is rejected and not taken for the default.
    if (!parser.isSet(name)) return std::nullopt;
    if (parser.value(name).isEmpty()) reject("option '" + name + "' needs a value");
    return parser.value(name);
}

}  // namespace

QStringView Options::usage() {
    return uR"(Usage:
  quelmar-run FLOW.xml INPUT.csv [options]   run a flow over a table; - is standard input
  quelmar-run --save FLOW.xml                print the flow as the actions write it back
  quelmar-run --script FILE.js               run a script with the plug-in's objects
  quelmar-run --help

Options:
  -o OUT.csv          write here instead of to standard output, if the run succeeds
  --pin1 FILE.csv     feed the second pin of each action that has one
  --sorted-on COLUMN  declare the input sorted on this column
  --var NAME=VALUE    set what ${NAME} expands to; may be repeated
  --workdir DIR       keep temporary tables here instead of in the system's folder

Exit status: 0 success, 1 the run failed, 2 bad options or a bad flow, 130 interrupted.
)";
}

Options Options::parse(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.addOption(QCommandLineOption(QStringList{"h", "help"}));
    for (const char* name : {"o", "pin1", "sorted-on", "var", "workdir", "save", "script"}) {
        parser.addOption(QCommandLineOption(name, {}, "value"));
    }
    // `parse` leaves errors to the caller, where `process` would print them and exit.
    if (!parser.parse(arguments)) reject(parser.errorText());

    Options options;
    const QStringList files = parser.positionalArguments();
    if (parser.isSet("help")) {
        options.command = Command::Help;
        return options;
    }
    if (parser.isSet("save") || parser.isSet("script")) {
        // `optionNames` lists repeated options each time, so `--save a.xml --save b.xml` is
        // rejected too, and the one name left leads to the file.
        if (parser.optionNames().size() > 1 || !files.isEmpty()) {
            reject("--save and --script take one file and nothing else");
        }
        options.command = parser.isSet("save") ? Command::Save : Command::Script;
        options.file = parser.value(parser.optionNames().front());
        return options;
    }

    if (files.size() != 2) reject("a flow and an input table are needed");
    options.file = files[0];
    options.input = files[1];
    options.output = valueOf(parser, "o").value_or("-");
    options.pin1 = valueOf(parser, "pin1");
    options.sortedOn = valueOf(parser, "sorted-on");
    options.workdir = valueOf(parser, "workdir");
    // Standard input can be read only once. With `- in.csv --pin1 -` the sum is 1 + 1, which is
    // too many.
    if (files.count("-") + (options.pin1 == "-" ? 1 : 0) > 1) {
        reject("only one file can be standard input");
    }
    for (const QString& assignment : parser.values("var")) {
        // The first `=` divides, so `A=b=c` sets A to `b=c`, and `A=` sets it to the empty text. A
        // missing `=` gives -1 and an empty name gives 0. The last value of a repeated name
        // counts.
        const int equals = assignment.indexOf('=');
        if (equals < 1) reject("--var needs NAME=VALUE, not '" + assignment + "'");
        options.variables.insert(assignment.left(equals), assignment.mid(equals + 1));
    }
    return options;
}
