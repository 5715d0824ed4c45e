/*
 * Keeps a player's files behind a queue of changes that a single worker thread carries out in
 * order. Change records the new content in `_queued` before it hands the work over, and Exists,
 * List and Read look there before they trust the disk, so they see a change that is not yet
 * written. An entry goes away when the last change to its name has ended.
 */
#include "core/DataFolder.h"

#include <sys/file.h>
#include <QDir>
#include <QSet>

#include "core/Background.h"
#include "core/Files.h"
#include "core/Flow.h"
#include "core/Log.h"
#include "core/Text.h"

namespace {

// A validator that throws counts as a refusal, so that Read can go on to the copy before.
bool Accepts(const DataFolder::Validator& isReadable, const QByteArray& bytes) {
    try {
        return isReadable(bytes);
    } catch (const std::exception& error) {
        Log::Warning(ToText(error));
        return false;
    }
}

void RemoveWithPreviousCopy(const QString& path) {
    // The older copy first: on its own it would be taken for the file.
    for (const QString& file : {PreviousCopyOf(path), path}) {
        if (!QFile::remove(file) && QFile::exists(file)) throw Error("Cannot remove " + file);
    }
}

// A file where a folder of the name should be would keep every file in it from being read or written.
void ClearFoldersOf(const QString& root, const QString& name) {
    QString folder = root;
    // The last part is the file itself and is left out: for "saves/a/b.json" this looks at "saves"
    // and "saves/a".
    for (const QString& part : name.split('/').sliced(0, name.count('/'))) {
        folder += '/' + part;
        if (const QFileInfo info(folder); info.exists() && !info.isDir()) SetAside(folder, "is not a folder");
    }
}

}  // namespace

DataFolder::DataFolder(const QString& path) : _path(QDir(path).absolutePath()), _lock(_path + "/lock") {
    if (!QDir().mkpath(_path) || !QFileInfo(_path).isWritable() || !_lock.open(QIODevice::WriteOnly)) {
        throw Error("cannot write to the data folder " + _path);
    }
    // Does not wait for the lock: if another game holds it, this fails at once. The lock lasts as
    // long as the file stays open.
    if (::flock(_lock.handle(), LOCK_EX | LOCK_NB) != 0) {
        throw Error(Format("the data folder {0} is in use by another game", _path));
    }
    // One thread keeps the changes in the order in which they were asked for.
    _writer.setMaxThreadCount(1);
}

DataFolder::~DataFolder() {
    Flush();
}

QString DataFolder::PathOf(const QString& name) const {
    if (!IsSafeName(name)) throw Error(Format("'{0}' is not a valid file name", name));
    return _path + '/' + name;
}

bool DataFolder::Exists(const QString& name) const {
    // A queued removal hides a file that is still on the disk.
    if (_queued.contains(name)) return _queued[name].bytes.has_value();
    return QFile::exists(PathOf(name)) || QFile::exists(PreviousCopyOf(PathOf(name)));
}

QStringList DataFolder::List(const QString& folder, const QString& ending) const {
    const QString prefix = folder + '/';
    const QString previous = PreviousCopyOf(ending);
    QSet<QString> names;
    for (QString file : QDir(PathOf(folder)).entryList(QDir::Files)) {
        // A copy before stands for its file, as it does for a read.
        if (file.endsWith(previous)) file.chop(previous.size() - ending.size());
        if (file.endsWith(ending)) names.insert(prefix + file);
    }
    for (const auto& [name, queued] : _queued.asKeyValueRange()) {
        // Files in deeper folders are skipped, as the directory listing above skips them.
        if (!name.startsWith(prefix) || !name.endsWith(ending) || name.indexOf('/', prefix.size()) >= 0) continue;
        if (queued.bytes) {
            names.insert(name);
        } else {
            names.remove(name);
        }
    }
    QStringList listed(names.begin(), names.end());
    listed.sort();
    return listed;
}

std::optional<QByteArray> DataFolder::Read(const QString& name, const Validator& isReadable) {
    if (_queued.contains(name)) {
        const auto bytes = _queued[name].bytes;
        if (!bytes || Accepts(isReadable, *bytes)) return bytes;
        // The refused content has to reach the disk first; the code below then sets it aside like
        // any damaged file and turns to the copy before.
        Flush();
    }
    const QString path = PathOf(name);
    ClearFoldersOf(_path, name);
    for (const QString& file : {path, PreviousCopyOf(path)}) {
        if (!QFile::exists(file)) continue;
        if (const auto bytes = ReadFile(file); bytes && Accepts(isReadable, *bytes)) return bytes;
        SetAside(file);
    }
    return std::nullopt;
}

Task<> DataFolder::Write(const QString& name, const QByteArray& bytes) {
    return Change(name, bytes);
}

Task<> DataFolder::Remove(const QString& name) {
    return Change(name, std::nullopt);
}

// Takes its arguments by value, because the coroutine still needs the name after the caller has
// gone on.
Task<> DataFolder::Change(QString name, std::optional<QByteArray> bytes) {
    const QString path = PathOf(name);
    if (bytes) ClearFoldersOf(_path, name);
    _queued[name].bytes = bytes;
    // Counts the changes under way. With two writes to one name, the end of the first leaves 1,
    // and the entry stays with the bytes of the second until that ends too. Names that are refused
    // throw above, before anything is counted.
    ++_queued[name].changes;
    const Finally dequeue(this, [&] {
        if (--_queued[name].changes == 0) _queued.remove(name);
    });
    try {
        co_await RunInBackground(
            [path, bytes] { bytes ? WriteFileDurably(path, *bytes) : RemoveWithPreviousCopy(path); }, &_writer);
    } catch (const Error& error) {
        // The signal tells listeners even if nobody awaits the task; whoever does await it gets
        // the error as well.
        emit OnWriteFailed(error.Message());
        throw;
    }
}

void DataFolder::Flush() {
    _writer.waitForDone();
}
