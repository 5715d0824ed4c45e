// Small aids for every test: readable strings in failures, running a task to its end, a folder to write in.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <ostream>

#include "core/Clock.h"

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* out) {
    *out << '"' << bytes.toStdString() << '"';
}

// Steps the clock until the task ends, and gives its result or throws its error.
template <class T>
T Await(Task<T> task, double withinSeconds = 120) {
    if (!Clock::Current().AdvanceUntil([&] { return task.IsDone(); }, withinSeconds)) {
        throw Error("the task did not finish");
    }
    return task.Result();
}

// A folder that is removed with this object.
class ScratchFolder {
public:
    QString Path() const { return _folder.path(); }
    QString Path(const QString& name) const { return _folder.filePath(name); }

    void Write(const QString& name, const QByteArray& bytes) const {
        QDir().mkpath(QFileInfo(Path(name)).path());
        QFile file(Path(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) throw Error("cannot write " + name);
    }

    QByteArray Read(const QString& name) const {
        QFile file(Path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    QTemporaryDir _folder;
};
