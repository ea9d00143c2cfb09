/*
 * Runs the SQL wrapper against a real database file in a temporary folder, and the file helpers
 * against real files. The fixture fills a small table before each database case and counts the log
 * messages of level Missing, which tells a reported fault from a value that is merely absent.
 * Several cases repeat a query text on purpose, since compiled statements are kept and used again.
 */
#include "base/Sql.h"

#include <gtest/gtest.h>

#include "base/File.h"
#include "base/Log.h"
#include "support/engine/TempFolder.h"

namespace oblin::test {
namespace {

class Sql : public testing::Test {
protected:
    // The second row has a NULL name, which the case about absent values reads back as empty text.
    void SetUp() override {
        setLogSink([this](LogLevel level, std::string_view) { missing += level == LogLevel::Missing; });
        ASSERT_TRUE(db->executeScript("CREATE TABLE t(ID, NAME, RATE); INSERT INTO t VALUES (1,'one',0.5),(2,NULL,2)"));
    }
    // The sink captures this fixture, so it must be gone before the fixture is.
    void TearDown() override { setLogSink({}); }

    // The folder is declared before the database because the database is opened inside it, and is
    // destroyed after it.
    TempFolder folder;
    std::unique_ptr<sql::Database> db = sql::Database::open(folder / "a.db", sql::Access::ReadWrite);
    int missing = 0;
};

TEST_F(Sql, TheSameTextNestsAndIsCompiledOncePerLevel) {
    constexpr auto kFrom = "SELECT ID FROM t WHERE ID>=@id";
    std::string pairs;
    for (int round = 0; round < 2; ++round)
        for (const sql::Row& outer : db->query(kFrom, 1))
            for (const sql::Row& inner : db->query(kFrom, outer.getInt(0)))
                pairs += outer.getText(0) + inner.getText(0) + ' ';
    EXPECT_EQ(pairs, "11 12 22 11 12 22 ");
    // The inner query runs while the outer one is still stepping through the same text, so two
    // statements are needed. The second round adds none.
    EXPECT_EQ(db->compiledCount(), 2u);
}

TEST_F(Sql, AnAbandonedQueryLeavesNothingBehindForTheNext) {
    EXPECT_EQ(db->first("SELECT ID FROM t WHERE ID>=?", 1).getInt("id"), 1);
    EXPECT_EQ(db->first("SELECT ID FROM t WHERE ID>=?", 2).getInt("id"), 2);
    // With nothing bound the comparison is with NULL and matches no row. A 2 left over from the
    // call before would find one.
    EXPECT_FALSE(db->first("SELECT ID FROM t WHERE ID>=?"));
}

TEST_F(Sql, WhatIsAbsentReadsAsZeroAndOnlyAFaultIsReported) {
    const auto row = db->first("SELECT * FROM t WHERE ID=?", 2);
    EXPECT_EQ(row.getText("name"), "");
    EXPECT_EQ(db->first("SELECT * FROM t WHERE ID=?", 3).getInt("RATE"), 0);
    EXPECT_EQ(missing, 0);
    // An unknown column name and an index past the last column, 2, are two faults; the missing
    // table below is the third.
    EXPECT_EQ(row.getInt("NOPE") + row.getInt(3), 0);
    EXPECT_FALSE(db->first("SELECT * FROM nowhere"));
    EXPECT_EQ(missing, 3);
}

TEST_F(Sql, TextsAreBoundAsValues) {
    const std::string hostile = "'); DROP TABLE t; --";
    EXPECT_TRUE(db->execute("INSERT INTO t VALUES (?,?,?)", 3, hostile, std::string_view{}));
    const auto row = db->first("SELECT * FROM t WHERE NAME=?", hostile);
    EXPECT_EQ(row.getInt("ID"), 3);
    // A default string_view has a null data pointer, yet it must be stored as empty text and not
    // as NULL.
    EXPECT_FALSE(row.isNull("RATE"));
}

TEST_F(Sql, AMemoryCopyOutlivesItsFileAndAQueryItsDatabase) {
    auto copy = sql::Database::open(folder / "a.db", sql::Access::MemoryCopy);
    folder.write("a.db", std::string(4096, 'x'));
    const auto row = copy->first("SELECT RATE FROM t");
    // The row is read after its database is gone, so it has to keep what it needs alive.
    copy.reset();
    EXPECT_FLOAT_EQ(row.getFloat(0), 0.5f);

    EXPECT_EQ(sql::Database::open(folder / "a.db", sql::Access::MemoryCopy), nullptr);
    EXPECT_EQ(sql::Database::open(folder / "b.db", sql::Access::ReadOnly), nullptr);
    EXPECT_FALSE(fileExists(folder / "b.db"));
}

TEST(File, AFailedReplacementKeepsTheOldBytes) {
    const TempFolder folder;
    const std::string path = folder / "a";
    ASSERT_TRUE(replaceFile(path, std::string_view{"o\0d", 3}));
    // A folder under this name makes the replacement fail, and the bytes at the path itself must
    // survive that.
    ASSERT_TRUE(makeFolders(path + ".new"));
    EXPECT_FALSE(replaceFile(path, "new"));
    EXPECT_EQ(readFile(path), std::string("o\0d", 3));
    EXPECT_EQ(readFile(folder.path()), std::nullopt);
}

}  // namespace
}  // namespace oblin::test
