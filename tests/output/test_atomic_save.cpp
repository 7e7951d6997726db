// Saving a result file when the system refuses the bytes: the old file stays,
// and the message names the system's reason.
#include <gtest/gtest.h>

#include "output/AtomicSave.h"
#include "output/CsvText.h"
#include "tests/shell/FileLimits.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>

using namespace dwello;
using dwello::testing::FileSizeLimit;

namespace {

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(AtomicSave, AWriteTheSystemRefusesNamesItsReasonAndKeepsTheOldFile)
{
    // Lines written in one go fail at once; a short file fails only when its
    // buffered bytes reach the disk before it takes the old file's place.
    for (const int lines : {80, 2000}) {
        SCOPED_TRACE(lines);
        QTemporaryDir dir;
        const QString path = dir.path() + "/results.csv";
        {
            QFile old(path);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("the earlier file\r\n");
        }
        QString error;
        {
            const FileSizeLimit limit(4000);
            error = SaveAtomically(path, [lines](QIODevice& out) {
                CsvLineWriter writer(out);
                for (int i = 0; i < lines; ++i)
                    writer.Line(std::string(60, 'x'));
            });
        }
        EXPECT_EQ(error.toStdString(),
                  std::string("The file could not be written: ") + std::strerror(EFBIG));
        EXPECT_EQ(ReadAll(path), "the earlier file\r\n");
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"results.csv"});
    }
}

TEST(AtomicSave, AFullDeviceIsNamed)
{
    QFile full("/dev/full");
    if (!full.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        GTEST_SKIP() << "no /dev/full here";
    CsvLineWriter writer(full);
    try {
        writer.Line("a line");
        ADD_FAILURE() << "the write did not fail";
    } catch (const SaveError& e) {
        EXPECT_EQ(std::string(e.what()),
                  std::string("The file could not be written: ") + std::strerror(ENOSPC));
    }
}

TEST(AtomicSave, ASaveWithinTheLimitReplacesTheFile)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/results.csv";
    const FileSizeLimit limit(4000);
    EXPECT_EQ(SaveAtomically(path, [](QIODevice& out) { CsvLineWriter(out).Line("1,2"); }), "");
    EXPECT_EQ(ReadAll(path), "1,2\r\n");
}

}  // namespace
