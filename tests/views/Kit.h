#pragma once

#include "core/model/Model.h"
#include "runtime/ui/Density.h"
#include "runtime/ui/Labels.h"
#include "support/FakeDevice.h"
#include "support/ui/UiDriver.h"
#include "views/components/skins/IOS7ViewNavigatorApplicationSkin.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

namespace nexavo {

/// An empty stage on which the controls of the kit are tried on their own.
struct Kit : testing::Test, UiDriver
{
    void TearDown() override
    {
        if (stage)
            screenshotOnFailure();
    }

    void start(int density = 240, QSize size = {480, 800})
    {
        Density::fix(density);
        speak(Labels::Spanish);
        stage.emplace(viewLayouts(), size, std::make_unique<IOS7ViewNavigatorApplicationSkin>(phone.os()));
        showStage();
    }

    void speak(const QString& locale)
    {
        Labels::instance().locale = locale;
        model.languageCurrent = locale;
    }

    /// Shows an item written in QML where a screen would be, in place of the one before.
    QQuickItem& show(const QByteArray& qml, QVariantMap properties = {})
    {
        QQmlComponent component(&stage->engine());
        component.setData("import QtQuick\nimport Nexavo.Views\n" + qml,
                          QUrl::fromLocalFile(NEXAVO_SOURCE_DIR "/tests/views/Inline.qml"));
        properties.insert("parent", QVariant::fromValue(&item("navigator")));
        shown.reset(qobject_cast<QQuickItem*>(component.createWithInitialProperties(properties)));
        if (!shown)
            throw std::runtime_error(component.errorString().toStdString());
        settle();
        return *shown;
    }

    ManualClock& drivenClock() override { return clock; }

    ManualClock clock;
    FakeDevice phone{Device::Facts()};
    Model& model = Model::instance();
    std::optional<Stage> stage;
    /// Parent of the hosts that a test makes, which must outlive their skins.
    QObject owner;
    std::unique_ptr<QQuickItem> shown;
};

} // namespace nexavo
