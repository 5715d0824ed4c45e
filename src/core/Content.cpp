/*
 * Finds resources by trying each folder and ending in turn, first under the name itself and then
 * under its alias. The constructor loads the aliases through the same List and Find that later
 * serve the callers, so an alias file in an earlier folder hides one of the same name in a later
 * folder.
 */
#include "core/Content.h"

#include <QCoreApplication>
#include <QDirIterator>

#include "core/Files.h"
#include "core/JsonRecord.h"
#include "core/Log.h"

Content::Content(const QStringList& folders) {
    for (const QString& folder : folders) {
        if (!QFileInfo(folder).isDir()) throw Error("there is no content folder " + folder);
        _folders.append(QDir(folder).absolutePath());
    }
    for (const QString& name : List("Aliases", {"json"})) {
        const QString path = Find("Aliases/" + name, {"json"});
        try {
            const auto aliases = FromJsonText<std::map<QString, QString>>(ReadFile(path).value_or(""), path);
            // Files are read in sorted order, and for an alias given twice the later file wins.
            for (const auto& [alias, resource] : aliases) _aliases.insert(alias, resource);
        } catch (const JsonError& error) {
            // A damaged alias file costs just its own aliases; the others are still loaded.
            Log::Error(error.Message());
        }
    }
}

QString Content::BuiltInFolder() {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../content");
}

QString Content::PictureAddress(const QString& name) {
    return name.isEmpty() ? QString() : "image://" + kImageProvider + '/' + name;
}

QString Content::Find(const QString& name, const QStringList& endings) const {
    // A file with the name itself, even in the last folder, goes before an alias.
    for (const QString& candidate : {name, _aliases.value(name)}) {
        if (!IsSafeName(candidate)) continue;
        for (const QString& folder : _folders) {
            for (const QString& ending : endings) {
                const QString path = folder + '/' + candidate + '.' + ending;
                if (QFileInfo(path).isFile()) return path;
            }
        }
    }
    return {};
}

QStringList Content::List(const QString& folder, const QStringList& endings) const {
    if (!IsSafeName(folder)) return {};
    QStringList names;
    for (const QString& root : _folders) {
        const QDir directory(root + '/' + folder);
        for (QDirIterator files(directory.path(), QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
            const QFileInfo file = files.nextFileInfo();
            if (!endings.contains(file.suffix())) continue;
            names.append(directory.relativeFilePath(file.filePath()).chopped(file.suffix().size() + 1));
        }
    }
    for (const QString& alias : _aliases.keys()) {
        const bool isInside = alias.startsWith(folder + '/');
        // An alias is listed only if it leads to a file with one of the endings.
        if (isInside && !Find(alias, endings).isEmpty()) names.append(alias.sliced(folder.size() + 1));
    }
    names.sort();
    // The same name can come from several folders, from several endings or from an alias.
    names.removeDuplicates();
    return names;
}
