// The area that views are laid out in: always 432 units wide, and from 9:16 to 9:21 high as the window allows.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QSizeF>

namespace ui {

class Viewport : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double width READ Width CONSTANT)
    Q_PROPERTY(double height READ Height NOTIFY changed)
    Q_PROPERTY(double scale READ Scale NOTIFY changed)
    // The scale rounded up to halves, for an Image's sourceSize: resizing the window seldom decodes pictures again.
    Q_PROPERTY(double pictureScale READ PictureScale NOTIFY changed)
public:
    static constexpr QSize kDesignSize{432, 936};

    double Width() const { return kDesignSize.width(); }
    double Height() const { return _height; }
    // Window points to a unit.
    double Scale() const { return _scale; }
    double PictureScale() const;

    void FitInto(const QSizeF& window);

signals:
    void changed();

private:
    double _height = kDesignSize.height();
    double _scale = 1;
};

}  // namespace ui
