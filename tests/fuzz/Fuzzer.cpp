// libFuzzer's entry points. NEXAVO_FUZZ_TARGET names the target; scripts/fuzz runs them.

#include "Targets.h"
#include "runtime/storage/Files.h"

#include <QTemporaryDir>

namespace {

nexavo::FuzzTarget target = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    const auto found = nexavo::fuzzTargets().find(qgetenv("NEXAVO_FUZZ_TARGET").toStdString());
    if (found == nexavo::fuzzTargets().end())
        qFatal("NEXAVO_FUZZ_TARGET names no target");
    target = found->second;

    static const QTemporaryDir folder;
    nexavo::files::setDataFolder(folder.path());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size)
{
    // Not copied: the sanitizer then sees a read just past the end.
    target(QByteArray::fromRawData(data, static_cast<qsizetype>(size)));
    return 0;
}
