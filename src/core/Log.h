// The log: to the console, to a bounded file, and to whoever collects it. Usable from any thread.
// Nothing secret belongs in it.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

class DebugLog;
enum class LogType;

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
// Errors of a kind of their own for those who sort them (the debug console): a failed check, and an exception that
// nobody caught. `stack` says where it was raised, when that is known.
void Assert(const QString& text, const QString& stack = {});
void Exception(const QString& text, const QString& stack = {});
// Writes with the type that the debug console shows.
void Write(Level level, LogType type, const QString& text, const QString& stack);

// The console gets everything but debug lines.
void SetConsoleEnabled(bool enabled);
// Appends to that file from now on. When it passes `maxBytes` it becomes "<path>.1" and a new one is begun.
void OpenFile(const QString& path, qint64 maxBytes = 1 << 20);
void CloseFile();
// Hands every entry to that log from now on, until it is detached.
void Attach(DebugLog& log);
void Detach(DebugLog& log);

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
    friend void Write(Level, LogType, const QString&, const QString&);
    std::vector<Entry> _entries;
};

}  // namespace Log
