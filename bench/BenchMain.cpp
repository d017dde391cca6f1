#include <QGuiApplication>

#include <benchmark/benchmark.h>

int main(int argc, char* argv[])
{
    // The software renderer, without a display; and no idle wait between frames, which would be measured too.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;

    const QGuiApplication application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
