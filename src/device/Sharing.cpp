/*
 * Holds one offer at a time and lets a coroutine wait for the player's answer. Open publishes an
 * offer, and Close ends it by completing _closed with true for saving and false for the rest.
 * SharePictureAsync waits on that result and does the saving itself, so SaveOffered only passes on
 * the choice.
 */
#include "device/Sharing.h"

#include <QDir>
#include <QRegularExpression>

#include "core/Background.h"
#include "core/Clock.h"
#include "core/Log.h"

namespace device {
namespace {

// By its last two names, as "Pictures › Vantorel": the rest of the path only says where the player's home is.
QString FolderName(const QString& path) {
    const QStringList names = QDir::cleanPath(path).split('/', Qt::SkipEmptyParts);
    // Of four names the last two start at index 2; with a single name, 1 - 2 is raised to 0.
    return names.mid(std::max<qsizetype>(0, names.size() - 2)).join(" › ");
}

}  // namespace

Sharing::Sharing(IClipboard& clipboard, const Terms& terms, QString picturesDir)
    : _clipboard(clipboard), _terms(terms), _picturesDir(std::move(picturesDir)) {}

void Sharing::ShareText(const QString& text, const QString& subject) {
    Open({.text = text, .subject = subject});
}

Task<> Sharing::SharePictureAsync(QImage picture, QString text, QString subject) {
    Open({.text = text, .subject = subject, .picture = picture});
    if (!co_await _closed.GetTask()) co_return;

    static const QRegularExpression unfitForNames(R"([^\p{L}\p{N}]+)");
    const QString stamp = Clock::Current().WallTime().toString("yyyy-MM-dd HHmmss-zzz");
    // Runs of other characters become one space, so "Chapter 3: Home!" gives "Chapter 3 Home" and
    // the stamp. With an empty subject, simplified() also drops the leading space and leaves the
    // stamp alone.
    const QString name = (subject.left(60).replace(unfitForNames, " ") + ' ' + stamp).simplified() + ".png";

    _clipboard.SetText(text);
    // The lambda takes copies, since it works in the background, apart from this object's members.
    // mkpath(".") creates the folder itself when it is not there yet.
    const bool saved = co_await RunInBackground([picture, folder = QDir(_picturesDir), name] {
        return folder.mkpath(".") && picture.save(folder.filePath(name));
    });
    if (!saved) Log::Warning("Cannot save a picture in " + _picturesDir);
    emit OnNotice(_terms.Translate(saved ? "Device/shared_picture" : "Device/share_failed",
                                   {{"FOLDER", FolderName(_picturesDir)}}));
}

void Sharing::CopyOffered() {
    if (!_offering) return;
    // The text is copied before closing, because whoever waits on the sheet may open another and
    // replace _offered.
    _clipboard.SetText(_offered.text);
    Close(false);
    emit OnNotice(_terms.Translate("Device/shared_text"));
}

void Sharing::SaveOffered() {
    if (_offering && !_offered.picture.isNull()) Close(true);
}

void Sharing::DismissOffered() {
    Close(false);
}

void Sharing::Open(Offer offer) {
    Close(false);
    // Counts on from the previous offer, whose number is still in _offered, so the first sheet
    // gets 1.
    offer.number = _offered.number + 1;
    _offered = std::move(offer);
    _offering = true;
    emit OnOfferedChanged();
}

void Sharing::Close(bool save) {
    if (!_offering) return;
    // Cleared before anything is told, so a listener that closes the sheet again returns at once.
    // The fresh source must also be in place before the result is set, or a next sheet would wait
    // on the one already completed.
    _offering = false;
    emit OnOfferedChanged();
    // The one waiting may open the next sheet at once.
    std::exchange(_closed, CompletionSource<bool>{}).SetResult(save);
}

}  // namespace device
