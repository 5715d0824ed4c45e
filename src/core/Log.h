// The log: to the console, to a bounded file, and to whoever collects it. Usable from any thread.
// Nothing secret belongs in it.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace Log {

enum class Level { Debug, Info, Warning, Error };

struct Entry {
    Level level;
    QString text;
};

void Write(Level level, const QString& text);
void Debug(const QString& text);
void Info(const QString& text);
void Warning(const QString& text);
void Error(const QString& text);

// The console gets everything but debug lines.
void SetConsoleEnabled(bool enabled);
// Appends to that file from now on. When it passes `maxBytes` it becomes "<path>.1" and a new one is begun.
void OpenFile(const QString& path, qint64 maxBytes = 1 << 20);
void CloseFile();

// Keeps the entries written while it lives.
class Collector {
public:
    Collector();
    ~Collector();
    Q_DISABLE_COPY_MOVE(Collector)

    QStringList Lines(Level atLeast = Level::Debug) const;
    bool Contains(const QString& part) const;
    void Clear();

private:
    friend void Write(Level, const QString&);
    std::vector<Entry> _entries;
};

}  // namespace Log
