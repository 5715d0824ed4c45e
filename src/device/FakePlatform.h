// Stand-ins for what reaches outside the game. Tests and the driver read and steer them through their public fields.
#pragma once

#include <QPointer>
#include <QStringList>
#include <QUrl>

#include "device/Platform.h"

// Keeps the text in memory, so the system's clipboard is neither read nor changed.
struct FakeClipboard : device::IClipboard {
    QString Text() const override { return text; }
    void SetText(const QString& newText) override { text = newText; }

    QString text;
};

// Records launches instead of making them. Calls through Open() arrive here only after
// IsOpenable() has accepted the address, so refused ones leave no trace in `opened`.
struct FakeLinks : device::ILinks {
    bool Launch(const QUrl& url) override {
        if (hasBrowser) opened << url.toString(QUrl::FullyEncoded);
        return hasBrowser;
    }
    bool LaunchSystemSettings() override {
        // Counts only the calls that succeed; with hasSettings off the count stays as it is.
        settingsOpened += hasSettings ? 1 : 0;
        return hasSettings;
    }

    QStringList opened;
    bool hasBrowser = true;
    int settingsOpened = 0;
    bool hasSettings = true;
};

// Plays until it is destroyed, or until the test emits OnFinished.
struct FakeSound : device::ISound {
    void SetVolume(double newVolume) override { volume = newVolume; }

    QString file;
    double volume = 1;
    bool loop = false;
};

// Gives out silent sounds and remembers each one, in the order they were started.
struct FakeAudio : device::IAudio {
    std::unique_ptr<device::ISound> Play(const QString& file, double volume, bool loop) override {
        auto sound = std::make_unique<FakeSound>();
        sound->file = file;
        sound->volume = volume;
        sound->loop = loop;
        // The caller owns the sound; the list only watches it. A destroyed sound leaves a null
        // entry, so the later ones keep their positions.
        started << sound.get();
        return sound;
    }

    double MasterVolume() const override { return masterVolume; }
    void SetMasterVolume(double volume) override { masterVolume = volume; }
    void SetPaused(bool isPaused) override { paused = isPaused; }

    QList<QPointer<FakeSound>> started;  // Null once stopped.
    double masterVolume = 1;
    bool paused = false;
};

struct FakePlatform {
    // The result refers to the members of this object, which must therefore outlive every device
    // built from it.
    device::Platform Parts(const QString& picturesDir) { return {clipboard, links, audio, reachability, picturesDir}; }

    FakeClipboard clipboard;
    FakeLinks links;
    FakeAudio audio;
    device::Reachability reachability;
};
