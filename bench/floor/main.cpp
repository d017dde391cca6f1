#include <QGuiApplication>
#include <QQmlApplicationEngine>

// The least that a Qt Quick app costs: what the launch time and the memory of ours are held against.
int main(int argc, char* argv[])
{
    const QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(R"(
        import QtQuick
        import QtQuick.Controls.Basic

        Window {
            width: 480; height: 800; visible: true

            Column {
                Label { text: "User" }
                TextField {}
                Button { text: "Sign in" }
            }
        })");
    return engine.rootObjects().isEmpty() ? 1 : QGuiApplication::exec();
}
