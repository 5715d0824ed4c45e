// The story engine by itself, started on a stepped clock, with one throw-away folder for content and data.
#pragma once

#include <QCoreApplication>
#include <QTemporaryDir>

#include "core/Clock.h"
#include "core/DataFolder.h"
#include "novel/uis/UIManager.h"

class HeadlessEngine {
public:
    HeadlessEngine();

private:
    int _argumentCount = 0;
    QCoreApplication _application{_argumentCount, nullptr};
    Clock _clock{Clock::Stepped};
    QTemporaryDir _folder;
    DataFolder _data{_folder.path()};
    novel::UIRegistry _uis;
    novel::Engine _engine{Content({_folder.path()})};
};
