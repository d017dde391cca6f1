/*
 * Works out from the operating system text whether the app is on an iPhone with iOS 7 or later,
 * and loads the embedded fonts under the family names that the app asks for.
 */
#include "views/components/skins/IOS7ViewNavigatorApplicationSkin.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(Nexavo_ViewsPlugin)

namespace nexavo {

IOS7ViewNavigatorApplicationSkin::IOS7ViewNavigatorApplicationSkin(const QString& operatingSystem)
{
    const QStringList words = operatingSystem.split(u' ');
    // With "iPhone OS 7.1.2" the third word is "7.1.2" and its first section 7, so the result is
    // true. Text of fewer than three words gives an empty section, which counts as 0, and so
    // false.
    isIOS7 = words.first() == u"iPhone" && words.value(2).section(u'.', 0, 0).toInt() >= 7;

    const int regular = QFontDatabase::addApplicationFont(":/assets/fonts/Regular.otf");
    QFontDatabase::addApplicationFont(":/assets/fonts/SemiBold.otf");
    for (const char* family : {"KestrinRegular", "KestrinRegularCFF"})
        QFont::insertSubstitutions(family, QFontDatabase::applicationFontFamilies(regular));
    // For what is painted without a layout, as the numbers on a map's pins are.
    QGuiApplication::setFont(QFont("KestrinRegular"));
}

QUrl viewLayouts()
{
    return {"qrc:/qml/Nexavo/Views/"};
}

} // namespace nexavo
