// Texts that must not lie on the disk in the clear. They are sealed under a key file that only the user can read.
#pragma once

#include "device/Preferences.h"

namespace device {

class SecretStore {
public:
    explicit SecretStore(DataFolder& folder);

    // Empty when there is none, or when it can no longer be opened.
    QString Get(const QString& name) const;
    // An empty secret deletes the entry.
    void Set(const QString& name, const QString& secret);

private:
    DataFolder& _folder;
    Preferences _sealed;
    QByteArray _key;  // Made when the first secret is stored.
};

}  // namespace device
