#include "platform/dao/connection.h"
#include "platform/dao/dao.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using dao::detail::Connection;
using dao::detail::Query;

// Texts that begin at the same characters are told apart by their length: each runs its own statement,
// however often they take turns.
TEST(StatementCache, TextsSharingTheirCharactersRunTheirOwnStatements) {
    QTemporaryDir dir;
    const auto database = dao::DBEngine::CreateDatabase(dir.filePath("cache.mdb"));
    const auto connection = Connection::open(dir.filePath("cache.mdb"));
    static const char16_t characters[] = u"SELECT 123";
    const QString texts[] = {QString::fromRawData(reinterpret_cast<const QChar*>(characters), 8),
                             QString::fromRawData(reinterpret_cast<const QChar*>(characters), 9),
                             QString::fromRawData(reinterpret_cast<const QChar*>(characters), 10)};
    for (int round = 0; round < 2; ++round) {
        for (const auto& [text, expected] : {std::pair{texts[0], 1}, {texts[1], 12}, {texts[2], 123}}) {
            Query q(*connection, text);
            ASSERT_TRUE(q.step());
            EXPECT_EQ(q.int64(0), expected) << text.toStdString() << " round " << round;
        }
    }
}

} // namespace
