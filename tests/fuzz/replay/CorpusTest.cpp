#include "fuzz/Targets.h"
#include "runtime/storage/Files.h"
#include "support/Testing.h"

#include <QTemporaryDir>

namespace nexavo {
namespace {

/// An input whose name begins with "bad-" must be refused, and any other understood.
TEST(FuzzCorpus, EveryInputIsSurvivedWholeAndCutShort)
{
    const QTemporaryDir dataFolder;
    files::setDataFolder(dataFolder.path());

    for (const auto& [name, target] : fuzzTargets()) {
        const QDir corpus(NEXAVO_SOURCE_DIR "/tests/fuzz/corpus/" + QString::fromStdString(name));
        EXPECT_FALSE(corpus.isEmpty()) << name;
        for (const QString& file : corpus.entryList(QDir::Files)) {
            const QByteArray input = files::read(corpus.filePath(file)).value();
            EXPECT_EQ(target(input), !file.startsWith("bad-")) << name << '/' << file.toStdString();
            target(input.first(input.size() / 2));
        }
    }
}

} // namespace
} // namespace nexavo
