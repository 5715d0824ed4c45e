// What a share sheet comes to on a desktop. Text, and a picture with its text, are offered on one sheet that shows
// the picture, the subject and the text, as a phone's does. Copying from there puts the text on the clipboard;
// saving, offered only with a picture, puts it into the player's pictures folder (named after the subject) with its
// text on the clipboard. After either the window tells the player what happened, naming the folder as a file manager
// would. A sheet closed without either leaves everything as it was.
#pragma once

#include <QImage>
#include <QObject>

#include "core/Task.h"
#include "device/Clipboard.h"
#include "device/Terms.h"

namespace device {

class Sharing : public QObject {
    Q_OBJECT
public:
    Sharing(IClipboard& clipboard, const Terms& terms, QString picturesDir);

    struct Offer {
        QString text;
        QString subject;
        QImage picture;  // null for text alone
        int number = 0;  // tells one picture from the next
    };

    // Each replaces a sheet that is still open, as though it had been closed.
    void ShareText(const QString& text, const QString& subject);
    // Ends when the sheet has closed, and when the picture is saved if the player chose to save it.
    Task<> SharePictureAsync(QImage picture, QString text, QString subject);

    bool Offering() const { return _offering; }
    // The latest, kept after the sheet has closed so that it can still be drawn while it slides away.
    const Offer& Offered() const { return _offered; }
    void CopyOffered();
    // Only with a picture.
    void SaveOffered();
    void DismissOffered();

signals:
    void OnNotice(const QString& message);
    void OnOfferedChanged();

private:
    void Open(Offer offer);
    void Close(bool save);

    IClipboard& _clipboard;
    const Terms& _terms;
    QString _picturesDir;
    Offer _offered;
    // Whether the player chose to save the picture on the sheet that is open.
    CompletionSource<bool> _closed;
    bool _offering = false;
};

}  // namespace device
