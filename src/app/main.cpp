#include "app/Options.h"
#include "app/VTKiroMobile.h"
#include "runtime/http/ServiceAddress.h"
#include "runtime/storage/Files.h"
#include "runtime/ui/Artwork.h"

#include <QGuiApplication>
#include <QIcon>
#include <QQuickWindow>

#include <iostream>

using namespace nexavo;

namespace {

// Under a core application, so that help and errors need no display.
Options readOptions(int argc, char* argv[])
{
    const QCoreApplication application(argc, argv);
    return Options::parse(QCoreApplication::arguments());
}

int run(const Options& options, char* programName)
{
    // Qt has options of its own by the names of ours, so it is given none.
    int argc = 1;
    const QGuiApplication application(argc, &programName);
    QGuiApplication::setApplicationName("Nexavo");
    QGuiApplication::setApplicationVersion(NEXAVO_VERSION);
    QGuiApplication::setDesktopFileName("nexavo");

    files::setDataFolder(options.dataFolder);
    setServiceUrl(options.serviceUrl);
    const DesktopDevice device(options.facts, options.position);
    VTKiroMobile app;
    app.stage().window().setIcon(QPixmap::fromImage(Artwork::render("nexavo", {64, 64})));
    // Once the login screen is in it, so that the first frame is not an empty one.
    const Watcher showing = Clock::current().after(0ms, [&] { app.stage().window().show(); });
    return QGuiApplication::exec();
}

} // namespace

int main(int argc, char* argv[])
{
    try {
        const Options options = readOptions(argc, argv);
        if (options.printout.isEmpty())
            return run(options, argv[0]);
        std::cout << options.printout.toStdString();
        return 0;
    } catch (const BadOption& error) {
        std::cerr << "nexavo: " << error.what() << '\n';
        return 2;
    }
}
