/*
 * Saves values to a store file and reads them back through a second store on the same path, so
 * that the check sees the file and not the memory. Changes stay in memory until the store is
 * flushed or closed. A save that fails, or a process killed during one, must leave the earlier
 * content readable.
 */
#include "runtime/storage/KeyValueStore.h"

#include "core/vo/VehicleRecords.h"
#include "runtime/storage/Files.h"
#include "support/Environment.h"

#include <csignal>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace nexavo {
namespace {

struct KeyValueStoreTest : testing::Test, Environment
{
    QString path = dataFolder.filePath("stores/test.store");
};

TEST_F(KeyValueStoreTest, KeepsRecordsWithAllTheirFields)
{
    const auto device = recordFrom<DeviceVO>(vehicle(501).toValue());
    device->SpeedLimit = NotSet;
    KeyValueStore::open("test").set("Device", device->toValue());
    // Nothing has been written yet, so a fresh store on the same path finds no record. Closing all
    // stores writes it.
    EXPECT_EQ(KeyValueStore(path).record<DeviceVO>("Device"), nullptr);

    KeyValueStore::closeAll();
    EXPECT_EQ(toValue(KeyValueStore(path).record<DeviceVO>("Device")), device->toValue());
}

TEST_F(KeyValueStoreTest, AnUnreadableStoreIsEmptyAndAnUnwritableOneWorksInMemory)
{
    files::replace(path, "\x0A\x0B garbage");
    EXPECT_TRUE(KeyValueStore(path).value("key").isNull());

    // The path leads through the file written above, which cannot act as a folder, so flushing
    // fails while the value stays available.
    KeyValueStore blocked(path + "/below a file");
    blocked.set("key", 1);
    EXPECT_FALSE(blocked.flush());
    EXPECT_EQ(blocked.value("key"), 1);
}

TEST_F(KeyValueStoreTest, AValueThatWouldNotReadBackLeavesTheFileAsItWas)
{
    KeyValueStore store(path);
    store.set("UserName", "ana");
    ASSERT_TRUE(store.flush());
    const QByteArray saved = files::read(path).value();

    Value nested;
    // Seventy levels of arrays are more than would be read back, so the flush refuses the whole
    // store and the earlier file survives.
    for (int level = 0; level < 70; ++level)
        nested = Value::array({nested});
    const auto device = recordFrom<DeviceVO>(vehicle(501).toValue());
    device->Actions = nested;
    store.set("Device", device->toValue());
    EXPECT_FALSE(store.flush());
    EXPECT_EQ(files::read(path), saved);
    EXPECT_EQ(KeyValueStore(path).value("UserName"), "ana");
    EXPECT_EQ(store.value("Device"), device->toValue());
}

TEST_F(KeyValueStoreTest, AKillInTheMiddleOfASaveLeavesTheOldOrTheNewContent)
{
    const auto save = [this](int number) {
        KeyValueStore store(path);
        store.set("text", QString(200'000, QChar(u'a' + number % 26)));
        store.flush();
    };
    // Gives the file whole content even if the child dies before its first save is complete.
    save(0);

    std::mt19937 random(1);
    for (int round = 0; round < 40; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            // The unhandled alarm signal ends the child within about 20 ms, wherever it is in its
            // endless saving. The child never returns into the test.
            ualarm(1 + random() % 20'000, 0);
            for (int number = 1;; ++number)
                save(number);
        }
        waitpid(writer, nullptr, 0);
        const QString text = KeyValueStore(path).value("text").toText();
        // Each save writes one letter 200,000 times, so a mixture of two saves or a shortened text
        // gives a lower count.
        ASSERT_EQ(text.count(text.left(1)), 200'000) << round;
    }
}

} // namespace
} // namespace nexavo
