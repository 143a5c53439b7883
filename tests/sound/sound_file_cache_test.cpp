/*
 * Runs the cache with int values, each inserted under a key with a byte cost. The tests check that
 * path, size and modification time must all match for a hit, and that costs above the budget push
 * out older entries. The last test takes its keys from a real file.
 */
#include "sound/sound_file_cache.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

SoundFileKey key(const char* path, qint64 size = 100, qint64 modified = 1000) {
    return {QString::fromLatin1(path), size, modified};
}

// What the cache answers for a key: its value, or -1 when it misses.
int lookup(SoundFileCache<int>& cache, const SoundFileKey& k) {
    const int* value = cache.find(k);
    // The miss marker is unambiguous because no test stores -1.
    return value ? *value : -1;
}

TEST(SoundFileCacheTest, AnotherSizeOrModificationTimeIsAnotherFile) {
    SoundFileCache<int> cache(1000);
    cache.insert(key("/s/a.mid"), 1, 10);
    EXPECT_EQ(lookup(cache, key("/s/a.mid")), 1);
    EXPECT_EQ(lookup(cache, key("/s/a.mid", 101)), -1);
    EXPECT_EQ(lookup(cache, key("/s/a.mid", 100, 1001)), -1);
    EXPECT_EQ(lookup(cache, key("/s/b.mid")), -1);

    // The newer version replaces the older one instead of sitting beside it.
    cache.insert(key("/s/a.mid", 100, 2000), 2, 30);
    EXPECT_EQ(lookup(cache, key("/s/a.mid")), -1);
    EXPECT_EQ(lookup(cache, key("/s/a.mid", 100, 2000)), 2);
    EXPECT_EQ(cache.size(), 1u);
    // The replaced entry's 10 bytes are taken off, so the total is 30 and not 40.
    EXPECT_EQ(cache.totalBytes(), 30u);
}

TEST(SoundFileCacheTest, OverTheBudgetTheLeastRecentlyUsedGoFirst) {
    SoundFileCache<int> cache(100);
    cache.insert(key("/a"), 1, 40);
    cache.insert(key("/b"), 2, 40);
    ASSERT_EQ(lookup(cache, key("/a")), 1);  // now /b is the least recently used
    // This would make 120 bytes against a budget of 100, so /b goes and 80 remain.
    cache.insert(key("/c"), 3, 40);
    EXPECT_EQ(lookup(cache, key("/b")), -1);
    EXPECT_EQ(lookup(cache, key("/a")), 1);
    EXPECT_EQ(lookup(cache, key("/c")), 3);
    EXPECT_EQ(cache.totalBytes(), 80u);

    // A value larger than the whole budget still stays, alone.
    cache.insert(key("/huge"), 4, 250);
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_EQ(lookup(cache, key("/huge")), 4);
    EXPECT_EQ(cache.totalBytes(), 250u);
}

TEST(SoundFileCacheTest, KeyOfAFileOnDiskFollowsItsSizeAndModificationTime) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tune.mid"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("MThd");
    // Closing flushes the buffered bytes, so the size on disk is 4 when the key is taken.
    file.close();
    const SoundFileKey first = soundFileKey(path);
    EXPECT_EQ(first.absolutePath, path);
    EXPECT_EQ(first.size, 4);

    // Setting the time needs an open file, and ReadWrite keeps the contents where WriteOnly alone
    // would truncate them.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime::fromMSecsSinceEpoch(first.modifiedMs + 5000),
                                 QFileDevice::FileModificationTime));
    file.close();
    EXPECT_EQ(soundFileKey(path).modifiedMs, first.modifiedMs + 5000);
}

}  // namespace
