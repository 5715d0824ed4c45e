// The system's clipboard, as far as text goes.
#pragma once

#include <QString>

namespace device {

class IClipboard {
public:
    virtual ~IClipboard() = default;

    virtual QString Text() const = 0;
    virtual void SetText(const QString& text) = 0;
};

}  // namespace device
