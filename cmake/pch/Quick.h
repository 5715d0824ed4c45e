// Precompiled for the targets that use Qt Quick.
#include "Base.h"

#include <QAbstractListModel>
#include <QColor>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
