/*
 * Gives each request a response at once and decodes on a pool thread, which leaves either a
 * picture or an error text in it before finished is announced.
 */
#include "ui/images/ContentImages.h"

#include <atomic>

#include "core/Error.h"
#include "ui/images/PictureAddress.h"

namespace ui {

namespace {

class Response : public QQuickImageResponse {
public:
    void Decode(const Content& content, const QString& address, const QSize& wanted) {
        try {
            // Cancelling spares only a decode that has not begun. The engine still waits for
            // finished, so that is announced either way.
            if (!_cancelled) _image = PictureAddress::Parse(address).Decode(content, wanted);
        } catch (const Error& error) {
            _error = error.Message();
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
    // Jobs share _content without a lock because it is const. The pool is declared after it, so it
    // is destroyed first and waits for running jobs.
    _decoders.start([this, response, id, requestedSize] { response->Decode(_content, id, requestedSize); });
    return response;
}

}  // namespace ui
