// The pictures that a service owns: one folder of the content, loaded by name. A name that the folder lacks, or that
// would leave it, gives no picture.
#pragma once

#include "novel/resources/ResourceLoader.h"

class SpriteSource {
public:
    SpriteSource(const Content& content, const QString& folder) : _loader(content, folder) {}

    Task<novel::Picture> GetSpriteAsync(const QString& name) { return _loader.LoadPictureAsync(name); }
    // Only what is loaded already.
    novel::Picture GetSprite(const QString& name) const { return _loader.LoadedPicture(name); }
    bool IsLoaded(const QString& name) const { return bool(GetSprite(name)); }

    // The whole folder.
    Task<> PreloadSpritesAsync() { return PreloadSpritesAsync(_loader.List(Content::kPictureEndings)); }
    Task<> PreloadSpritesAsync(const QStringList& names) { return _loader.PreloadPicturesAsync(names); }

    void ReleaseResource(const QString& name) { _loader.Unload(name); }
    void ReleaseResources() { _loader.UnloadAll(); }
    void ReleaseResourcesWithException(const QString& kept) {
        for (const QString& name : _loader.LoadedNames()) {
            if (name != kept) _loader.Unload(name);
        }
    }

private:
    novel::ResourceLoader _loader;
};
