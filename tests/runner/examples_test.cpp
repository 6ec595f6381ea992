/*
 * Runs the example commands as a user would type them and compares their output with the files
 * kept beside them.
 */
#include "tests/runner/shell.h"

using Examples = Shell;

TEST_F(Examples, PrintWhatTheyPromise) {
    const Table cases{
        {"names/flow.xml names/input.csv", "names/expected.csv"},
        {"cities/flow.xml cities/input.csv --sorted-on country", "cities/expected.csv"},
        {"reviews/flow.xml reviews/input.csv --pin1 reviews/keep_whole.csv",
         "reviews/expected.csv"},
        {"--script similarity/script.js", "similarity/expected.txt"}};
    for (const Row& pair : cases) {
        // The paths in the commands are relative, hence the change of directory first.
        const Result result = run("cd '" EXAMPLES_DIR "' && quelmar-run " + pair[0]);
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(result.out, read(EXAMPLES_DIR "/" + pair[1]));
    }
}
