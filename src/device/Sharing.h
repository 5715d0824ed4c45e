// What a share sheet comes to on a desktop. Text is offered on a sheet that shows its subject and the text, as a
// phone's does, and copying it from there puts it on the clipboard. A picture goes into the player's pictures folder
// (named after the subject) with its text on the clipboard, and the window tells the player so, naming the folder as a
// file manager would.
#pragma once

#include <QObject>

#include "core/Task.h"
#include "device/Clipboard.h"
#include "device/Terms.h"

class QImage;

namespace device {

class Sharing : public QObject {
    Q_OBJECT
public:
    Sharing(IClipboard& clipboard, const Terms& terms, QString picturesDir);

    struct SharedText {
        QString text;
        QString subject;
    };

    // Replaces a sheet that is still open.
    void ShareText(const QString& text, const QString& subject);
    bool Offering() const { return _offering; }
    // The latest, kept after the sheet has closed so that it can still be drawn while it slides away.
    const SharedText& Offered() const { return _offered; }
    void CopyOffered();
    void DismissOffered();

    Task<> SharePictureAsync(QImage picture, QString text, QString subject);

signals:
    void OnNotice(const QString& message);
    void OnOfferedChanged();

private:
    void SetOffering(bool offering);

    IClipboard& _clipboard;
    const Terms& _terms;
    QString _picturesDir;
    SharedText _offered;
    bool _offering = false;
};

}  // namespace device
