/*
 * Finds files by name below the loader's prefix, reads them in the background and keeps the
 * pictures and templates it found. Each load first looks among the kept ones and only then goes to
 * the files. The kept ones are filed under the name the caller gave, while the content is searched
 * by the full name with the prefix.
 */
#include "novel/resources/ResourceLoader.h"

#include <QImageReader>

#include "core/Background.h"
#include "core/Files.h"
#include "core/Log.h"

namespace novel {
namespace {

Picture Inspect(const Content& content, const QString& name) {
    const QString path = content.Find(name, Content::kPictureEndings);
    if (path.isEmpty()) return {};
    // QImageReader takes the size from the file's header where the format allows it, without
    // decoding the picture.
    const QSize size = QImageReader(path).size();
    if (size.isEmpty()) {
        Log::Warning(path + " is not a readable picture");
        return {};
    }
    return {Content::PictureAddress(name), size};
}

}  // namespace

Task<Picture> ResourceLoader::LoadPictureAsync(QString name) {
    if (const Picture loaded = LoadedPicture(name)) co_return loaded;
    // The task gets its own copies of the content and the full name, so the background work does
    // not touch the loader.
    const Picture picture =
        co_await RunInBackground([content = _content, name = FullName(name)] { return Inspect(content, name); });
    // A missing picture is not recorded, so the next request searches for it again.
    if (picture) _pictures.insert(name, picture);
    co_return picture;
}

Task<> ResourceLoader::PreloadPicturesAsync(QStringList names) {
    std::vector<Task<Picture>> loads;
    for (const QString& name : names) loads.push_back(LoadPictureAsync(name));
    try {
        co_await WhenAll(std::move(loads));
    } catch (const std::exception& error) {
        Log::Warning(QString("A picture was not preloaded: ") + error.what());
    }
}

Task<Template> ResourceLoader::LoadTemplateAsync(QString name) {
    constexpr auto kEnding = "qml";
    if (Template loaded = LoadedTemplate(name)) co_return loaded;
    // The path is needed besides the bytes, since the template's own references resolve against
    // it.
    const QString path = Locate(name, {kEnding});
    std::optional<QByteArray> source = co_await LoadDataAsync(name, kEnding);
    if (path.isEmpty() || !source) co_return {};
    const Template loaded{*std::move(source), QUrl::fromLocalFile(path)};
    _templates.insert(name, loaded);
    co_return loaded;
}

Task<std::optional<QByteArray>> ResourceLoader::LoadDataAsync(QString name, QString ending) const {
    return RunInBackground([content = _content, name = FullName(name), ending] {
        const QString path = content.Find(name, {ending});
        return path.isEmpty() ? std::nullopt : ReadFile(path);
    });
}

QString ResourceLoader::Locate(const QString& name, const QStringList& endings) const {
    return _content.Find(FullName(name), endings);
}

QStringList ResourceLoader::List(const QStringList& endings, const QString& subfolder) const {
    if (subfolder.isEmpty()) return _content.List(_prefix, endings);
    QStringList names = _content.List(FullName(subfolder), endings);
    // Makes the names fit for the load methods again: "Box" in the subfolder "chat" becomes
    // "chat/Box", without the prefix.
    for (QString& name : names) name.prepend(subfolder + '/');
    return names;
}

}  // namespace novel
