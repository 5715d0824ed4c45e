#include "device/Sharing.h"

#include <QDir>
#include <QImage>
#include <QRegularExpression>

#include "core/Background.h"
#include "core/Clock.h"
#include "core/Log.h"

namespace device {
namespace {

// By its last two names, as "Pictures › Vantorel": the rest of the path only says where the player's home is.
QString FolderName(const QString& path) {
    const QStringList names = QDir::cleanPath(path).split('/', Qt::SkipEmptyParts);
    return names.mid(std::max<qsizetype>(0, names.size() - 2)).join(" › ");
}

}  // namespace

Sharing::Sharing(IClipboard& clipboard, const Terms& terms, QString picturesDir)
    : _clipboard(clipboard), _terms(terms), _picturesDir(std::move(picturesDir)) {}

void Sharing::ShareText(const QString& text, const QString& subject) {
    _offered = {text, subject};
    SetOffering(true);
}

void Sharing::CopyOffered() {
    if (!_offering) return;
    _clipboard.SetText(_offered.text);
    SetOffering(false);
    emit OnNotice(_terms.Translate("Device/shared_text"));
}

void Sharing::DismissOffered() {
    if (_offering) SetOffering(false);
}

void Sharing::SetOffering(bool offering) {
    _offering = offering;
    emit OnOfferedChanged();
}

Task<> Sharing::SharePictureAsync(QImage picture, QString text, QString subject) {
    static const QRegularExpression unfitForNames(R"([^\p{L}\p{N}]+)");
    const QString stamp = Clock::Current().WallTime().toString("yyyy-MM-dd HHmmss-zzz");
    const QString name = (subject.left(60).replace(unfitForNames, " ") + ' ' + stamp).simplified() + ".png";

    _clipboard.SetText(text);
    const bool saved = co_await RunInBackground([picture, folder = QDir(_picturesDir), name] {
        return folder.mkpath(".") && picture.save(folder.filePath(name));
    });
    if (!saved) Log::Warning("Cannot save a picture in " + _picturesDir);
    emit OnNotice(_terms.Translate(saved ? "Device/shared_picture" : "Device/share_failed",
                                   {{"FOLDER", FolderName(_picturesDir)}}));
}

}  // namespace device
