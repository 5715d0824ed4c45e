// The content folders, searched in order: a file in an earlier folder stands in for the same one in a later folder.
//
// A resource is named by its path without the ending ("Backgrounds/harbour"). Files in "Aliases" map further names to
// resources. A name that would leave the folders finds nothing. Immutable, so copies may be used on any thread.
#pragma once

#include <QHash>
#include <QStringList>

class Content {
public:
    static inline const QStringList kPictureEndings = {"png", "jpg", "jpeg"};
    // The window's image provider that serves the pictures.
    static inline const QString kImageProvider = "content";

    Content() = default;
    // Throws Error, with a line for the user, when a folder is missing.
    explicit Content(const QStringList& folders);

    // The folder that the build lays out beside the programs.
    static QString BuiltInFolder();

    const QStringList& Folders() const { return _folders; }
    // The path of the resource's file; empty when there is none with one of these endings.
    QString Find(const QString& name, const QStringList& endings) const;
    // The names of the resources in a folder and below, relative to it, sorted.
    QStringList List(const QString& folder, const QStringList& endings) const;

    // The address under which the window shows a picture resource; empty for no name.
    static QString PictureAddress(const QString& name);

private:
    QStringList _folders;
    QHash<QString, QString> _aliases;
};
