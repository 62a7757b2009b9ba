#include "platform/archive/Durable.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// A sync that could not be made is said, so that a restore or a backup never
// reports as lasting what only reached the cache.
TEST(Durable, SyncsWhatIsThereAndSaysSoWhenItCannot) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString arquivo = dir.filePath("banco.mdb");
    QFile file(arquivo);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("dados");
    file.close();

    EXPECT_TRUE(archive::syncFile(arquivo));
    EXPECT_TRUE(archive::syncFolder(dir.path()));
    EXPECT_TRUE(archive::syncFolderOf(arquivo));

    EXPECT_FALSE(archive::syncFile(dir.filePath("nenhum.mdb")));
    EXPECT_FALSE(archive::syncFolder(dir.filePath("nenhuma")));
    EXPECT_FALSE(archive::syncFolder(arquivo));
    EXPECT_FALSE(archive::syncFolderOf(dir.filePath("nenhuma/banco.mdb")));
}
