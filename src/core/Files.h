// Plain file operations, usable from any thread.
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

// True for a relative name that cannot leave the folder it is looked up in.
bool IsSafeName(const QString& name);

// Nothing when the file is missing or cannot be read.
std::optional<QByteArray> ReadFile(const QString& path);

// Renames an unreadable file, so that it is neither used nor overwritten, and says so in the log.
void SetAside(const QString& path, const QString& why = "is unreadable");

enum class WriteStep { Create, Write, Sync, KeepPrevious, Rename, SyncFolder };

// Where a durable write keeps what the file held before.
QString PreviousCopyOf(const QString& path);

// Replaces the file, for its owner's eyes only, so that a crash at any moment leaves the old or the new content.
// Throws Error when it cannot. `beforeStep` may throw to stand in for a failing disk.
void WriteFileDurably(const QString& path, const QByteArray& bytes,
                      const std::function<void(WriteStep)>& beforeStep = {});
