#include "ui/images/ContentImages.h"

#include <QImageReader>
#include <QUrl>
#include <algorithm>
#include <atomic>

#include "ui/images/Framing.h"

namespace ui {

namespace {

QSize SizeCovering(const QSize& wanted, const QSize& full) {
    const double scale = std::max(double(wanted.width()) / full.width(), double(wanted.height()) / full.height());
    return scale > 0 && scale < 1 ? (full * scale).expandedTo({1, 1}) : full;
}

class Response : public QQuickImageResponse {
public:
    void Decode(const QString& path, const QString& file, const QSize& wanted, const Framing& framing) {
        if (file.isEmpty()) {
            _error = "The content has no picture " + path;
        } else if (!_cancelled) {
            QImageReader reader(file);
            if (const QSize size = SizeCovering(wanted, reader.size()); size != reader.size()) {
                reader.setScaledSize(size);
            }
            _image = framing.Apply(reader.read());
            if (_image.isNull()) _error = path + ": " + reader.errorString();
        }
        // Announced from the response's own thread, which may delete it as soon as it hears.
        QMetaObject::invokeMethod(this, &QQuickImageResponse::finished, Qt::QueuedConnection);
    }

    QQuickTextureFactory* textureFactory() const override {
        return QQuickTextureFactory::textureFactoryForImage(_image);
    }
    QString errorString() const override { return _error; }
    void cancel() override { _cancelled = true; }

private:
    QImage _image;
    QString _error;
    std::atomic<bool> _cancelled = false;
};

}  // namespace

QQuickImageResponse* ContentImages::requestImageResponse(const QString& id, const QSize& requestedSize) {
    auto* response = new Response;
    const QStringList address = QUrl::fromPercentEncoding(id.toUtf8()).split("?frame=");
    const Framing framing = Framing::Parse(address.value(1));
    const QSize wanted = framing.size.isEmpty() ? requestedSize : framing.size;
    _decoders.start([this, response, path = address.first(), wanted, framing] {
        response->Decode(path, _content.Find(path, Content::kPictureEndings), wanted, framing);
    });
    return response;
}

}  // namespace ui
