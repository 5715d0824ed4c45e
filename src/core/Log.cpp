/*
 * Hands log lines to stderr, a file with a size limit, the living collectors and the attached
 * debug logs. The shorter writing functions all end in the four-argument Write, which formats the
 * line first and then holds the one mutex while it passes the line on. That mutex also guards the
 * settings, both lists and the collectors' entries. It is not recursive, so nothing called under
 * it may log or lock it again on the same thread.
 */
#include "core/Log.h"

#include "core/DebugLog.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <mutex>

namespace Log {
namespace {

struct Outputs {
    std::mutex mutex;
    bool console = true;
    QFile file;
    qint64 maxBytes = 0;
    // Neither list owns its objects: each must stay alive until its destructor or Detach has taken
    // it out.
    std::vector<Collector*> collectors;
    std::vector<DebugLog*> debugLogs;
};

Outputs& TheOutputs() {
    // Made at the first use, so that logging also works while other static objects are still being
    // built.
    static Outputs outputs;
    return outputs;
}

void Open(QFile& file) {
    // Unbuffered, so that a line is handed to the system at once and does not wait in Qt's buffer
    // if the program crashes.
    file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered);
}

void Append(Outputs& outputs, const QByteArray& line) {
    QFile& file = outputs.file;
    // Checked before the line is written: with a limit of 1000, 950 bytes in the file and a line
    // of 80, the sum is 1030, so the file is moved aside first.
    if (file.size() + line.size() > outputs.maxBytes) {
        const QString older = file.fileName() + ".1";
        file.close();
        // QFile::rename does not replace an existing file, so the previous older one has to go
        // first.
        QFile::remove(older);
        QFile::rename(file.fileName(), older);
        Open(file);
    }
    // A line longer than the whole limit is cut to it. When the file could not be reopened, the
    // line still reaches the other outputs.
    if (file.isOpen()) file.write(line.left(outputs.maxBytes));
}

LogType TypeOf(Level level) {
    switch (level) {
        case Level::Warning: return LogType::Warning;
        case Level::Error: return LogType::Error;
        default: return LogType::Log;
    }
}

}  // namespace

void Write(Level level, const QString& text) {
    Write(level, TypeOf(level), text, {});
}

void Write(Level level, LogType type, const QString& text, const QString& stack) {
    // Indexed by the value of the level, so the order must follow the enum.
    static constexpr const char* kLabels[] = {" debug   ", " info    ", " warning ", " error   "};
    const QString time = QDateTime::currentDateTime().toString(Qt::ISODateWithMs);
    const QByteArray line = (time + kLabels[int(level)] + text + '\n').toUtf8();

    auto& outputs = TheOutputs();
    const std::scoped_lock lock(outputs.mutex);
    if (outputs.console && level != Level::Debug) std::fputs(line.constData(), stderr);
    if (outputs.file.isOpen()) Append(outputs, line);
    for (auto* collector : outputs.collectors) collector->_entries.push_back({level, text});
    for (auto* log : outputs.debugLogs) log->Add(type, text, stack);
}

void Debug(const QString& text) {
    Write(Level::Debug, text);
}

void Info(const QString& text) {
    Write(Level::Info, text);
}

void Warning(const QString& text) {
    Write(Level::Warning, text);
}

void Error(const QString& text) {
    Write(Level::Error, text);
}

void Assert(const QString& text, const QString& stack) {
    Write(Level::Error, LogType::Assert, text, stack);
}

void Exception(const QString& text, const QString& stack) {
    Write(Level::Error, LogType::Exception, text, stack);
}

void SetConsoleEnabled(bool enabled) {
    const std::scoped_lock lock(TheOutputs().mutex);
    TheOutputs().console = enabled;
}

void OpenFile(const QString& path, qint64 maxBytes) {
    // Opening a file does not create its folders, so they are made first.
    QDir().mkpath(QFileInfo(path).path());
    auto& outputs = TheOutputs();
    const std::scoped_lock lock(outputs.mutex);
    outputs.file.close();
    outputs.file.setFileName(path);
    outputs.maxBytes = maxBytes;
    Open(outputs.file);
}

void CloseFile() {
    const std::scoped_lock lock(TheOutputs().mutex);
    TheOutputs().file.close();
}

void Attach(DebugLog& log) {
    const std::scoped_lock lock(TheOutputs().mutex);
    TheOutputs().debugLogs.push_back(&log);
}

void Detach(DebugLog& log) {
    const std::scoped_lock lock(TheOutputs().mutex);
    std::erase(TheOutputs().debugLogs, &log);
}

Collector::Collector() {
    const std::scoped_lock lock(TheOutputs().mutex);
    TheOutputs().collectors.push_back(this);
}

Collector::~Collector() {
    const std::scoped_lock lock(TheOutputs().mutex);
    std::erase(TheOutputs().collectors, this);
}

QStringList Collector::Lines(Level atLeast) const {
    const std::scoped_lock lock(TheOutputs().mutex);
    QStringList lines;
    for (const auto& entry : _entries) {
        if (entry.level >= atLeast) lines.append(entry.text);
    }
    return lines;
}

bool Collector::Contains(const QString& part) const {
    // Takes no lock itself, because Lines does. The match is case-sensitive.
    return !Lines().filter(part).isEmpty();
}

void Collector::Clear() {
    const std::scoped_lock lock(TheOutputs().mutex);
    _entries.clear();
}

}  // namespace Log
