#include <QGuiApplication>

#include <gmock/gmock.h>

namespace {

void failOnWarning(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // Qt says this, and carries on, when a request is aborted at the very moment that it fails by itself.
    const bool isHarmless = message.startsWith(u"QNetworkReplyImplPrivate::error: Internal problem");
    if (isHarmless || type == QtDebugMsg || type == QtInfoMsg || type == QtFatalMsg)
        fprintf(stderr, "%s\n", qUtf8Printable(message));
    else
        ADD_FAILURE() << "Qt warning: " << message.toStdString();
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("TZ", "America/Bogota");
    qputenv("no_proxy", "*");

    testing::InitGoogleMock(&argc, argv);
    const QGuiApplication application(argc, argv);
    qInstallMessageHandler(failOnWarning);
    const int status = RUN_ALL_TESTS();
    qInstallMessageHandler(nullptr);
    return status;
}
