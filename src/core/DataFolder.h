// A player's folder, locked against a second game for as long as this object lives.
//
// Writes and removals are durable and happen in order, off the main thread; reads see them at once, and the destructor
// waits for them. Names are relative ("saves/Book_1_Part_1.json"), and one that would leave the folder throws Error.
// A file that stands where a name's folder should be is set aside as a damaged one is, before a read or a write.
#pragma once

#include <QFile>
#include <QHash>
#include <QThreadPool>

#include "core/Task.h"

class DataFolder : public QObject {
    Q_OBJECT
public:
    using Validator = std::function<bool(const QByteArray&)>;

    // Creates the folder if need be. Throws Error, with a line for the user, when it is unwritable or locked.
    explicit DataFolder(const QString& path);
    ~DataFolder() override;

    QString Path() const { return _path; }
    QString PathOf(const QString& name) const;

    bool Exists(const QString& name) const;
    // The names of the files directly in one of its folders that end so, as reads see them, in order:
    // List("saves", ".json") gives "saves/Book_1_Part_1.json" and the like.
    QStringList List(const QString& folder, const QString& ending) const;
    // A file that `isReadable` refuses (or throws on) is set aside under another name, and the copy before is used.
    std::optional<QByteArray> Read(const QString& name, const Validator& isReadable);
    // Ends when the content is on the disk, or with the reason why it is not.
    Task<> Write(const QString& name, const QByteArray& bytes);
    Task<> Remove(const QString& name);
    // Blocks until everything asked for so far is done.
    void Flush();

signals:
    void OnWriteFailed(const QString& reason);

private:
    // What a file will hold once the queue has run; no bytes for a removal.
    struct Queued {
        std::optional<QByteArray> bytes;
        int changes = 0;
    };

    Task<> Change(QString name, std::optional<QByteArray> bytes);

    QString _path;
    QFile _lock;
    QHash<QString, Queued> _queued;
    QThreadPool _writer;
};
