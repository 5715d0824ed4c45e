/*
 * Presents the advert library's state to QML without a copy: apart from whether an advert was
 * open, every value is read from the library when asked for.
 */
#include "screens/ads/AdvertPlayer.h"

AdvertPlayer::AdvertPlayer(device::RewardedVideo& library) : _library(library) {
    connect(&library, &device::RewardedVideo::PlayingChanged, this, [this] {
        // Open before and after, as at a countdown second, compares equal and stays quiet; closed
        // to open, or back, differs once.
        if (std::exchange(_wasOpen, IsOpen()) != IsOpen()) emit trailerChanged();
        emit changed();
    });
}

QString AdvertPlayer::Cover() const {
    return IsOpen() ? Content::PictureAddress(_library.Current()->trailer.cover) : QString();
}

QStringList AdvertPlayer::Scenes() const {
    if (!IsOpen()) return {};
    const device::Trailer& trailer = _library.Current()->trailer;
    QStringList scenes = {Content::PictureAddress(trailer.cover)};
    for (const QString& scene : trailer.scenes) scenes << Content::PictureAddress(scene);
    return scenes;
}
