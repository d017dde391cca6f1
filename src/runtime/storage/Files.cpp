/*
 * Builds absolute paths below the base folders and reads and writes whole files. The path
 * functions consult `dataFolder` at each call, so it has to be set before the first path is asked
 * for: paths handed out earlier do not move. Both writers make the parent folder first and report
 * a failure as false.
 */
#include "runtime/storage/Files.h"

#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>

namespace nexavo::files {
namespace {

QString dataFolder;

QString pathIn(QStandardPaths::StandardLocation location, const QString& subfolder, const QString& relative)
{
    // With "/x" as the data folder, `cachePath("a")` gives "/x/cache/a", while documents and data
    // share "/x" itself.
    const QString base =
        dataFolder.isEmpty() ? QStandardPaths::writableLocation(location) : dataFolder + subfolder;
    return QDir(base).absoluteFilePath(relative);
}

} // namespace

void setDataFolder(const QString& folder)
{
    dataFolder = folder;
}

QString documentPath(const QString& relative)
{
    return pathIn(QStandardPaths::DocumentsLocation, "", relative);
}

QString dataPath(const QString& relative)
{
    return pathIn(QStandardPaths::AppDataLocation, "", relative);
}

QString cachePath(const QString& relative)
{
    return pathIn(QStandardPaths::CacheLocation, "/cache", relative);
}

std::optional<QByteArray> read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? std::optional(file.readAll()) : std::nullopt;
}

bool replace(const QString& path, const QByteArray& content)
{
    QSaveFile file(path);
    // A step that fails skips `commit`, and QSaveFile then drops its temporary file.
    return makeFolderOf(path) && file.open(QIODevice::WriteOnly) && file.write(content) == content.size() &&
           file.commit();
}

bool append(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return makeFolderOf(path) && file.open(QIODevice::Append) && file.write(content) == content.size();
}

bool makeFolderOf(const QString& path)
{
    return QDir().mkpath(QFileInfo(path).absolutePath());
}

} // namespace nexavo::files
