#include "core/settings/VTSettings.h"

#include "runtime/amf/Value.h"
#include "runtime/http/ServiceAddress.h"
#include "runtime/storage/Files.h"

#include <QFile>
#include <QHash>
#include <QStringDecoder>

namespace nexavo {
namespace {

QString trimmed(QByteArrayView text)
{
    const auto isBlank = [](char character) { return static_cast<unsigned char>(character) <= ' '; };
    while (!text.isEmpty() && isBlank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isBlank(text.back()))
        text.chop(1);
    return QString::fromUtf8(text);
}

QHash<QString, QString> parse(const QByteArray& text)
{
    QHash<QString, QString> values;
    for (const QByteArray& line : text.split('\n')) {
        if (const qsizetype equals = line.indexOf('='); equals >= 0)
            values.insert(trimmed(line.first(equals)), trimmed(line.sliced(equals + 1)));
    }
    return values;
}

bool isUtf8(const QByteArray& text)
{
    // Stateless, so that a sequence cut off at the end counts as an error too.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    [[maybe_unused]] const QString decoded = decoder(text);
    return !decoder.hasError();
}

QString filePath()
{
    return files::documentPath(VTSettings::fileName);
}

} // namespace

Setting::Setting(const char* key, QString builtIn) : m_key(key), m_value(std::move(builtIn))
{
    all().append(this);
}

QList<Setting*>& Setting::all()
{
    static QList<Setting*> settings;
    return settings;
}

QString Setting::operator()() const
{
    return QUrl(m_value).host().endsWith(Hosts::Domain) ? builtInAddress(m_value) : m_value;
}

int Setting::toInt() const
{
    return toInt32(m_value.toDouble());
}

QString VTSettings::URLGetCountryByAccount()
{
    return builtInAddress(httpAddress(Hosts::Service, "/divazu2/RestrictionAPPByCountry.ashx"));
}

QString VTSettings::getServerConfigFilePath()
{
    loadSettigsFromTxt();
    return URLConfigFile();
}

void VTSettings::CheckServerVersionFromString(const QByteArray& downloaded)
{
    if (QFile::exists(filePath()))
        loadSettigsFromTxt();
    else
        generateTxtConfig();

    // A byte garbled in transit could pass for another version: such a download counts as a failed one.
    if (!isUtf8(downloaded))
        return;
    const QString version = parse(downloaded).value("Version");
    if (version.isEmpty())
        return;
    serverVersion = version;
    if (serverVersion != currentVersion()) {
        files::replace(filePath(), downloaded);
        // From the download and not from the file, which may not have been writable.
        assignFrom(downloaded);
    }
}

void VTSettings::generateTxtConfig()
{
    QString text;
    for (const Setting* setting : Setting::all())
        text += '\n' + setting->m_key + " = " + setting->m_value;
    files::replace(filePath(), text.toUtf8());
}

void VTSettings::loadSettigsFromTxt()
{
    assignFrom(files::read(filePath()).value_or(QByteArray()));
}

void VTSettings::assignFrom(const QByteArray& text)
{
    const QHash<QString, QString> values = parse(text);
    for (Setting* setting : Setting::all())
        setting->m_value = values.value(setting->m_key, setting->m_value);
}

} // namespace nexavo
