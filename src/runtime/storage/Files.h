#pragma once

#include <QString>

#include <optional>

namespace nexavo::files {

/// Keeps the documents, the stores and the caches all below `folder` instead of in the user's own folders.
void setDataFolder(const QString& folder);

/// Absolute paths below the user's documents folder, the app's private data and its cache.
QString documentPath(const QString& relative);
QString dataPath(const QString& relative);
QString cachePath(const QString& relative);

std::optional<QByteArray> read(const QString& path);
/// Atomic: whenever the process is killed, the file holds either its old or its new content. Like `append`,
/// it makes the folders that are missing.
bool replace(const QString& path, const QByteArray& content);
bool append(const QString& path, const QByteArray& content);
bool makeFolderOf(const QString& path);

} // namespace nexavo::files
