// Small typed values that stay on this device. A key that is missing, or holds another type, reads as the fallback.
// Changes reach the file by themselves at the end of the frame; Save() only hurries that.
#pragma once

#include <QMap>
#include <QObject>
#include <QString>
#include <variant>

#include "core/DataFolder.h"

namespace device {

class Preferences : public QObject {
    Q_OBJECT
public:
    Preferences(DataFolder& folder, QString file);

    bool HasKey(const QString& key) const { return _values.contains(key); }
    int GetInt(const QString& key, int fallback = 0) const;
    double GetFloat(const QString& key, double fallback = 0) const;
    QString GetString(const QString& key, const QString& fallback = {}) const;
    // The value of any type as text, for tools.
    QString Describe(const QString& key) const;

    void SetInt(const QString& key, int value) { Set(key, value); }
    void SetFloat(const QString& key, double value) { Set(key, value); }
    void SetString(const QString& key, const QString& value) { Set(key, value); }
    void DeleteKey(const QString& key);
    void DeleteAll();

    void Save();

private:
    using Value = std::variant<int, double, QString>;

    template <class T>
    T Get(const QString& key, const T& fallback) const;
    void Load(const QByteArray& bytes);
    void Set(const QString& key, const Value& value);
    void SaveSoon();

    DataFolder& _folder;
    QString _file;
    QMap<QString, Value> _values;
    bool _unsaved = false;
};

}  // namespace device
