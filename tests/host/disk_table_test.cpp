/*
 * Writes a small table to a file and reads it back, both intact and after damage. Each test starts
 * with a fresh file made by the set-up, and every call of the read helper opens that file anew by
 * its path, so it sees whatever the test has done to it meanwhile.
 */
#include "host/disk_table.h"

#include <QFile>
#include <QFileInfo>

#include "tests/support/expect.h"

namespace {

class DiskTable : public testing::Test {
protected:
    void SetUp() override {
        CItemHDWriter writer;
        ASSERT_TRUE(writer.openHD(path, nullptr, -1, 0));
        rig.input.startRun();
        while (const OneRow* const row = rig.input.pullRow()) ASSERT_TRUE(writer.writeToHD(*row));
        ASSERT_TRUE(writer.closeHD(0));
    }

    Table read() const {
        PinOutMetaData meta;
        CItemHDReader reader(&meta, false);
        reader.init(path, -1, 1, false, false);
        Table rows;
        while (const OneRow* const row = reader.readFromHD()) rows.push_back(valuesOf(*row));
        return rows;
    }

    // The rows hold a zero character, a non-ASCII letter and a row of missing values, and the last
    // one has an empty text, which must not come back as missing.
    const Table stored{{u"a\0é"_q, "0.1", "-7"}, {missing, missing, missing}, {"", "0", "0"}};
    // Members are initialised in the order of declaration: the rig needs the stored rows, and the
    // path needs the folder of the rig.
    Rig rig{"", {{"text", "float:F", "key:K"}, stored[0], stored[1], stored[2]}};
    QString path = rig.folder.filePath("table");
};

TEST_F(DiskTable, KeepsTypesAndMissingValuesForItsOwnerOnly) {
    EXPECT_EQ(read(), stored);
    EXPECT_FALSE(QFileInfo(path).permissions() & (QFile::ReadGroup | QFile::ReadOther));
}

// The link points to a file that does not exist. Opening it for writing would create the target,
// so its absence shows that the link was not followed.
TEST_F(DiskTable, IsNeverWrittenThroughAFileOrALink) {
    const LogCapture log;
    ASSERT_TRUE(QFile::link(path + ".target", path + ".link"));
    EXPECT_FALSE(CItemHDWriter().openHD(path, nullptr, -1, 0));
    EXPECT_FALSE(CItemHDWriter().openHD(path + ".link", nullptr, -1, 0));
    EXPECT_EQ(log.errors.size(), 2U);
    EXPECT_FALSE(QFile::exists(path + ".target"));
    EXPECT_EQ(read(), stored);
}

TEST_F(DiskTable, ADamagedFileEndsTheReading) {
    QFile file(path);
    // Without buffering, each write reaches the file before the reader opens it by its path.
    ASSERT_TRUE(file.open(QFile::ReadWrite | QFile::Unbuffered));
    const QByteArray intact = file.readAll();
    const auto readAs = [&](const QByteArray& content) {
        file.resize(0);
        file.write(content);
        return read();
    };
    for (int pos = 0; pos < intact.size(); ++pos) {
        const Table rows = readAs(intact.left(pos));
        // A file cut at any position must lose at least one row, and the rows before the cut must
        // be right. The check also keeps std::equal within the stored rows.
        ASSERT_LT(rows.size(), stored.size());
        EXPECT_TRUE(std::equal(rows.begin(), rows.end(), stored.begin()));
        // A changed byte may alter a value unnoticed, so just the number of rows is bounded.
        for (const char* byte : {"\x01", "F", "\xFF"}) {
            EXPECT_LE(readAs(QByteArray(intact).replace(pos, 1, byte)).size(), stored.size());
        }
    }
}

}  // namespace
