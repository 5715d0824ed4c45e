// Loads resources by name from one folder of the content, off the main thread.
// A resource that is missing, or whose name would leave the folder, is "none" and no error.
#pragma once

#include <QHash>
#include <QSize>
#include <QUrl>

#include "core/Content.h"
#include "core/JsonRecord.h"
#include "core/Task.h"

namespace novel {

// Where a loader looks, as configurations give it.
struct LoaderConfiguration {
    QString PathPrefix;
    JSON_MEMBERS(PathPrefix)
};

// A picture that is known to exist. A view shows it by its address, and has it decoded at the size it needs.
struct Picture {
    QString url;
    QSize size;

    explicit operator bool() const { return !url.isEmpty(); }
};

// A QML template of ours: its text, and the file it came from, against which its own references resolve.
struct Template {
    QByteArray source;
    QUrl url;

    explicit operator bool() const { return !url.isEmpty(); }
};

class ResourceLoader : public QObject {
    Q_OBJECT
public:
    ResourceLoader(Content content, QString prefix) : _content(std::move(content)), _prefix(std::move(prefix)) {}

    // Finishes at once for a picture that is loaded already.
    Task<Picture> LoadPictureAsync(QString name);
    // Loads them side by side. One that fails is logged, and the task still succeeds.
    Task<> PreloadPicturesAsync(QStringList names);
    QStringList LoadedNames() const { return _pictures.keys(); }
    Picture LoadedPicture(const QString& name) const { return _pictures.value(name); }
    void Unload(const QString& name) {
        _pictures.remove(name);
        _templates.remove(name);
    }
    void UnloadAll() {
        _pictures.clear();
        _templates.clear();
    }

    // Finishes at once for a template that is loaded already; a missing one is none and not kept.
    Task<Template> LoadTemplateAsync(QString name);
    Template LoadedTemplate(const QString& name) const { return _templates.value(name); }

    // The bytes of a data file with that ending, such as "json". They are not kept.
    Task<std::optional<QByteArray>> LoadDataAsync(QString name, QString ending) const;

    // The path of the resource's file; empty when there is none.
    QString Locate(const QString& name, const QStringList& endings) const;
    // The names of the resources with one of these endings, in a subfolder or in all, sorted.
    QStringList List(const QStringList& endings, const QString& subfolder = {}) const;

private:
    QString FullName(const QString& name) const { return _prefix.isEmpty() ? name : _prefix + '/' + name; }

    Content _content;
    QString _prefix;
    QHash<QString, Picture> _pictures;
    QHash<QString, Template> _templates;
};

}  // namespace novel
