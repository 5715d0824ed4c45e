/*
 * Reads files whole, replaces them in ordered steps and moves damaged ones out of the way.
 * Failures surface differently: a read gives nothing, a durable write throws, and setting aside
 * only logs. WriteFileDurably syncs the new bytes before the rename exposes them, and syncs the
 * folder after it.
 */
#include "core/Files.h"

#include <fcntl.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <cerrno>
#include <cstdio>

#include "core/Error.h"
#include "core/Log.h"
#include "core/Text.h"

namespace {

// A second name for the same content, so that the file itself is never missing. The copy before that one gives way
// only once the new one is complete.
bool KeepPrevious(const QString& path) {
    if (!QFile::exists(path)) return true;
    const QString previous = PreviousCopyOf(path);
    const QString fresh = previous + ".writing";
    // A leftover from an interrupted run would make both the link and the copy fail, as neither
    // overwrites.
    QFile::remove(fresh);
    // The copy is the fallback where a hard link cannot be made.
    const bool kept = ::link(QFile::encodeName(path), QFile::encodeName(fresh)) == 0 || QFile::copy(path, fresh);
    if (kept && std::rename(QFile::encodeName(fresh), QFile::encodeName(previous)) == 0) return true;
    QFile::remove(fresh);
    return false;
}

bool SyncFolder(const QString& folder) {
    const int descriptor = ::open(QFile::encodeName(folder), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return false;
    const auto close = qScopeGuard([descriptor] { ::close(descriptor); });
    return ::fsync(descriptor) == 0 || errno == EINVAL;  // some file systems cannot sync a folder
}

}  // namespace

bool IsSafeName(const QString& name) {
    if (name.contains('\\') || name.contains(QChar(0))) return false;
    // "a//b" splits into "a", "" and "b", so doubled, leading and trailing slashes are refused,
    // and so is an empty name.
    return std::ranges::none_of(name.split('/'),
                                [](const QString& part) { return part.isEmpty() || part == "." || part == ".."; });
}

std::optional<QByteArray> ReadFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bytes = file.readAll();
    // readAll returns whatever it got before an error, so partial content is turned into nothing
    // here.
    return file.error() == QFile::NoError ? std::optional(bytes) : std::nullopt;
}

QString PreviousCopyOf(const QString& path) {
    return path + ".previous";
}

void WriteFileDurably(const QString& path, const QByteArray& bytes, const std::function<void(WriteStep)>& beforeStep) {
    const auto run = [&](WriteStep step, const std::function<bool()>& operation) {
        if (beforeStep) beforeStep(step);
        if (!operation()) throw Error(Format("Cannot write {0}: {1}", path, qt_error_string(errno)));
    };
    const QString folder = QFileInfo(path).path();
    QFile temporary(path + ".writing");
    // Runs on every exit; after a successful rename the temporary name is gone and nothing is left
    // to remove.
    const auto cleanUp = qScopeGuard([&] { temporary.remove(); });

    run(WriteStep::Create, [&] {
        // Unbuffered, so that no bytes still wait inside QFile when fsync is called on the handle.
        return QDir().mkpath(folder) &&
               temporary.open(QIODevice::WriteOnly | QIODevice::Unbuffered, QFile::ReadOwner | QFile::WriteOwner);
    });
    run(WriteStep::Write, [&] { return temporary.write(bytes) == bytes.size(); });
    run(WriteStep::Sync, [&] { return ::fsync(temporary.handle()) == 0; });
    run(WriteStep::KeepPrevious, [&] { return KeepPrevious(path); });
    run(WriteStep::Rename,
        [&] { return std::rename(QFile::encodeName(temporary.fileName()), QFile::encodeName(path)) == 0; });
    // A failure here still throws, although the new content is already in place.
    run(WriteStep::SyncFolder, [&] { return SyncFolder(folder); });
}

void SetAside(const QString& path, const QString& why) {
    QString aside = path + ".damaged";
    // Tries "x.damaged", then "x.damaged-2", "x.damaged-3", until a name is free.
    for (int number = 2; QFile::exists(aside); ++number) aside = Format("{0}.damaged-{1}", path, number);
    if (QFile::rename(path, aside)) {
        Log::Warning(Format("{0} {1} and was set aside as {2}", path, why, aside));
    } else {
        Log::Error(Format("{0} {1} and cannot be set aside", path, why));
    }
}
