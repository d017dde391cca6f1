#include "core/util/VTApplicationLog.h"

#include "core/settings/VTSettings.h"
#include "runtime/storage/Files.h"
#include "runtime/time/Clock.h"

#include <QDir>
#include <QLocale>

namespace nexavo {
namespace {

void prune(const QDir& folder, const QDateTime& now)
{
    const QDateTime oldest = now.addMSecs(-Duration(5 * 24h).count());
    for (const QFileInfo& file : folder.entryInfoList(QDir::Files | QDir::Hidden)) {
        // Not every file system records when a file was made.
        if ((file.birthTime().isValid() ? file.birthTime() : file.lastModified()) < oldest)
            QFile::remove(file.filePath());
    }
}

QString orNull(const QString& text)
{
    return text.isNull() ? "null" : text;
}

} // namespace

void VTApplicationLog::writeLOG(const Fault& fault)
{
    const QDateTime now = Clock::current().now();
    QDir folder(files::documentPath("NexaData/Log"));
    if (VTSettings::IsDebugMode() != u"1") {
        folder.removeRecursively();
        return;
    }

    prune(folder, now);
    const QStringList record{"",
                             "******ERROR*******",
                             "Fecha:    " + QLocale::c().toString(now, u"dd/MM/yyyy hh:mm:ss AP"),
                             "Código:   " + orNull(fault.faultCode),
                             "Detalle:  " + orNull(fault.faultDetail),
                             "Mensaje:  " + orNull(fault.faultString),
                             "******************"};
    files::append(folder.filePath("WebOrbLogFile" + now.toString(u"yyyy_MM_dd") + ".txt"),
                  record.join("\r\n").toUtf8());
}

} // namespace nexavo
