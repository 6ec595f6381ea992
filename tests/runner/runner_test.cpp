/*
 * Tests the command line program from outside: a shell runs it on small files, and the tests look
 * at its output, its messages, its exit status and the files left behind. `Runner` lays out the
 * same four files for each test, and `expectFailure` relies on that exact set. A test that needs a
 * different flow or script for a failure therefore overwrites one of them instead of adding
 * another.
 */
#include <csignal>

#include "tests/runner/shell.h"

using namespace std::string_literals;

namespace {

class Runner : public Shell {
protected:
    Runner() {
        write("copy.xml", "<Flow/>");
        write("bag.xml", "<Flow><BagOfWord mode='0' minCount='1'/></Flow>");
        write("in.csv", "text\na-b c\n");
        write("out.csv", "old");
    }

    /// Also expects that the old output stands and that no file has been added.
    void expectFailure(const Result& result, int status, const std::string& message) const {
        EXPECT_EQ(result.status, status) << result.err;
        EXPECT_NE(result.err.find(message), std::string::npos) << result.err;
        EXPECT_EQ(read("out.csv"), "old");
        EXPECT_EQ(files(), (QStringList{"bag.xml", "copy.xml", "in.csv", "out.csv"}));
    }

    // Makes about 300,000 bytes, more than a pipe usually holds and far above the file size limit
    // set in the disk test.
    void writeManyRows() const {
        write("in.csv", "text\n" + QByteArray("a b c\n").repeated(50000).toStdString());
    }

    // Works for commands started with `exec`: the shell is then replaced by the program, so the
    // process number is the program's own.
    Result signal(int number) {
        ::kill(static_cast<pid_t>(process.processId()), number);
        return finish();
    }
};

// Quotes, blank lines, NULs and mixed line ends must come through byte for byte, including one
// quoted field of 250,000 bytes.
TEST_F(Runner, AnEmptyFlowCopiesAnyTable) {
    const std::string wide = QByteArray("é\"\"\n").repeated(50000).toStdString();
    for (const std::string& table :
         {"a,b\n"s, "a,b\n,\"\"\n x ,\"1,\"\"2\"\"\r\n\"\n"s, "a\n\n\"\"\n\nx\n"s,
          "\"\uFEFFa\",\"\"\n\0\uFFFE😀,\t\n"s, "a\n\"" + wide + "\"\n"}) {
        write("in.csv", table);
        EXPECT_EQ(run("quelmar-run copy.xml - <in.csv").out, table);
    }
    // The input is also the output here, so it has to be read in full before it is replaced. The
    // byte order mark, the needless quotes and the carriage returns go, and the last line gains
    // its line feed.
    write("in.csv", "\uFEFF\"a\"\r\n\r\n\"x\"\r\ny");
    EXPECT_EQ(run("quelmar-run copy.xml in.csv -o in.csv").status, 0);
    EXPECT_EQ(read("in.csv"), "a\n\nx\ny\n");
}

// A row takes three bytes, so headers of one, two and three letters shift the rows through all
// positions. Whatever the size of a read, one of them puts a carriage return last in it.
TEST_F(Runner, ALineEndMayStraddleTwoReads) {
    for (const std::string header : {"a", "ab", "abc"}) {
        write("in.csv", header + "\r\n" + QByteArray("x\r\n").repeated(30000).toStdString());
        EXPECT_EQ(run("quelmar-run copy.xml in.csv").out,
                  header + "\n" + QByteArray("x\n").repeated(30000).toStdString());
    }
}

// A lone text has nothing to join, so no row comes out, yet the second action still adds its
// column to the header.
TEST_F(Runner, ATableWithoutRowsStillGetsItsHeader) {
    write("in.csv", "Text,count\nParis,1\n");
    write("flow.xml", "<Flow><CorrectSpelling/><Transliterate "
                      "prefix='_'><Column>After</Column></Transliterate></Flow>");
    EXPECT_EQ(run("quelmar-run flow.xml in.csv").out,
              "VariableName,Before,After,Count,Similarity,_After\n");
}

// The list on the second pin keeps `a-b` as one word.
TEST_F(Runner, OptionsReachTheFlow) {
    write("list.csv", "any\na-b\n");
    EXPECT_EQ(run("quelmar-run bag.xml in.csv --pin1 list.csv").out, "text,T_a-b,T_c\na-b c,1,1\n");

    write("flow.xml", "<Flow><Transliterate err='2' "
                      "replacement='${X}'><Column>a</Column></Transliterate></Flow>");
    // Just the first `=` after the name splits the option, so the value is `é=`. The C locale
    // shows that text is read as UTF-8 regardless.
    EXPECT_EQ(run("printf 'a\\n😀' | LC_ALL=C quelmar-run flow.xml - --var X=é=").out,
              "a,Transliterated_a\n😀,é=\n");
    EXPECT_EQ(run("quelmar-run --save bag.xml").out,
              "<Flow>\n<BagOfWord version='2.08' mode='0' minCount='1'/>\n</Flow>\n");
}

// Writing through the link must change its target, not put a file in the link's place. With
// `/dev/stdout` the rows are appended to the redirected file, which ends up holding the table
// twice.
TEST_F(Runner, TheOutputKeepsItsLinkItsPermissionsAndARedirection) {
    EXPECT_EQ(
        run("chmod 640 out.csv && ln -s out.csv link && quelmar-run copy.xml in.csv -o link &&"
            "test -L link && stat -c %a out.csv")
            .out,
        "640\n");
    EXPECT_EQ(read("out.csv"), read("in.csv"));
    EXPECT_EQ(run("quelmar-run copy.xml in.csv -o /dev/stdout >>out.csv").status, 0);
    EXPECT_EQ(read("out.csv"), read("in.csv") + read("in.csv"));
}

TEST_F(Runner, ABadTableIsNamedWithItsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "line 1: the header row is missing"},
        {"text,b\n\"1\n\",2\n3\n", "line 4: the header has 2 fields and this row has 1"},
        {"text\nx\n\"open\n\n", "line 3: a quote is never closed"},
        {"text\nx\n\"a\"b\n", "line 3: a quote is misplaced"},
        {"text\nx\n\xC3\n", "line 3: the text is not valid UTF-8"},
        {"text\nx\ry\n", "line 2: a carriage return without a line feed must be quoted"}};
    for (const auto& [table, message] : cases) {
        write("in.csv", table);
        const Result result = run("quelmar-run bag.xml in.csv -o out.csv");
        expectFailure(result, 1, message);
        EXPECT_EQ(result.err, "quelmar-run: in.csv: "s + message + "\n");
    }
}

// Status 2 is for a wrong command or flow, found before any data is read; status 1 is for tables,
// output and scripts that fail later. Descriptor 3 carries the flow in one case because standard
// input is taken by the second pin.
TEST_F(Runner, EachFailureHasItsStatusAndMessage) {
    const std::tuple<const char*, int, const char*> cases[] = {
        {"quelmar-run copy.xml", 2, "a flow and an input table are needed"},
        {"quelmar-run copy.xml in.csv --fast", 2, "fast"},
        {"quelmar-run copy.xml in.csv --var X", 2, "NAME=VALUE"},
        {"quelmar-run copy.xml in.csv --sorted-on x", 2, "no column 'x'"},
        {"quelmar-run copy.xml in.csv --pin1 in.csv", 2, "second pin"},
        {"quelmar-run none.xml in.csv", 2, "cannot read none.xml"},
        {"quelmar-run in.csv in.csv", 2, "in.csv: line 1"},
        {"echo '<Flow><Sort/></Flow>' | quelmar-run - in.csv", 2, "unknown action <Sort>"},
        {"echo '<Flow/><Flow/>' | quelmar-run --save -", 2, "line 1"},
        {"echo \"<Flow>$(yes '<Transliterate/>' | head -1001)</Flow>\" | quelmar-run - in.csv", 2,
         "at most 1000"},
        {"echo '<Flow><BagOfWord/><BagOfWord/></Flow>' | { cat in.csv | quelmar-run /dev/fd/3 "
         "in.csv --pin1 /dev/stdin; } 3<&0",
         2, "only one action"},
        {"quelmar-run copy.xml - <&-", 1, "cannot read standard input"},
        {"quelmar-run copy.xml none.csv -o out.csv", 1, "cannot read none.csv"},
        {"quelmar-run bag.xml in.csv -o out.csv --workdir none", 1,
         "Cannot open BagOfWord temp file 'none/"},
        {"quelmar-run bag.xml in.csv >/dev/full", 1, "cannot write standard output"},
        {"echo 'JaroWinkler().similarity()' | quelmar-run --script -", 1,
         "line 1: Error: missing 2 parameters"},
        {"echo 'for (;;) print(1)' | quelmar-run --script - >/dev/full", 1, "cannot write"}};
    for (const auto& [command, status, message] : cases)
        expectFailure(run(command), status, message);
}

// Passing the limit set by `ulimit -f` raises a signal that ends a process by default. The
// expected messages show that the program outlives it and reports the failed write.
TEST_F(Runner, AFullDiskLosesNothing) {
    // The temporary table of the small input fails only as it is closed.
    write("in.csv", "text\n" + std::string(5000, ' ') + "a\n");
    expectFailure(run("ulimit -f 4; quelmar-run bag.xml in.csv -o out.csv"), 1,
                  "Cannot read BagOfWord temp file");
    writeManyRows();
    expectFailure(run("ulimit -f 4; quelmar-run bag.xml in.csv -o out.csv"), 1,
                  ".gel_quelmar': File too large");
    expectFailure(run("ulimit -f 4; quelmar-run copy.xml in.csv -o out.csv"), 1,
                  "cannot write out.csv");
}

// The status is that of `true`, the last command in the pipe, hence 0. The message proves that the
// program was not simply ended by the broken pipe.
TEST_F(Runner, AClosedPipeLeavesNoFile) {
    writeManyRows();
    expectFailure(run("quelmar-run bag.xml in.csv | true"), 0, "cannot write standard output");
}

// Standard input stays open, so the program is left waiting for more. The temporary file is the
// sign that it has started work, and it must be gone after the signal.
TEST_F(Runner, ASignalEndsAWaitForInput) {
    std::signal(SIGHUP, SIG_DFL);  // The tests may run under nohup.
    for (const int number : {SIGTERM, SIGHUP}) {
        start("exec quelmar-run bag.xml - -o out.csv");
        process.write("text\nword\n");
        ASSERT_TRUE(process.waitForBytesWritten());
        while (files().filter("BagOfWord_Tmp").isEmpty()) ASSERT_FALSE(process.waitForFinished(10));
        expectFailure(signal(number), 130, "interrupted");
    }
}

// With these limits the passes go on practically without end. The signal is sent once the first
// pass is reported, so it strikes during the work and not during startup.
TEST_F(Runner, CtrlCEndsTheRegroupingPasses) {
    write("in.csv", "Text,count\nParis,1\n");
    write("copy.xml", "<Flow><CorrectSpelling minRegroup='0' maxIter='2147483647'/></Flow>");
    start("exec quelmar-run copy.xml in.csv -o out.csv");
    process.setReadChannel(QProcess::StandardError);
    while (!process.peek(1000).contains("Pass 1/")) ASSERT_TRUE(process.waitForReadyRead());
    expectFailure(signal(SIGINT), 130, "interrupted");
}

// The printed word tells that the script is running; after it comes an endless loop that only the
// signal can break.
TEST_F(Runner, CtrlCEndsAScript) {
    write("copy.xml", "print('ready'); for (;;) {}");
    start("exec quelmar-run --script copy.xml");
    ASSERT_TRUE(process.waitForReadyRead());
    expectFailure(signal(SIGINT), 130, "interrupted");
}

}  // namespace
