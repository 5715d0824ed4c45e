// What a share sheet comes to on a desktop: the text goes to the clipboard, the picture into the player's pictures
// folder (named after the subject), and the window tells the player so, naming the folder as a file manager would.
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

    void ShareText(const QString& text);
    Task<> SharePictureAsync(QImage picture, QString text, QString subject);

signals:
    void OnNotice(const QString& message);

private:
    IClipboard& _clipboard;
    const Terms& _terms;
    QString _picturesDir;
};

}  // namespace device
