// The stats that a look raises. They show for a moment with its page, and after that on request.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QVariantList>

#include "core/Cancellation.h"
#include "core/Task.h"
#include "core/Timer.h"
#include "services/choices/ChoicesWithCost.h"

class NovelsStatsService;

class CustomizationInfoView : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString title MEMBER _title NOTIFY statsChanged)
    // For each `statType`, `value`, `icon`, `color` and `outline`.
    Q_PROPERTY(QVariantList stats MEMBER _stats NOTIFY statsChanged)
    Q_PROPERTY(bool visible MEMBER _visible NOTIFY changed)
    Q_PROPERTY(bool buttonShown MEMBER _buttonShown NOTIFY changed)
    Q_PROPERTY(bool buttonInteractable MEMBER _buttonInteractable NOTIFY changed)
public:
    CustomizationInfoView(NovelsStatsService& settings, QObject* parent) : QObject(parent), _settings(settings) {}

    // Entries that are unknown, unreadable or repeated are skipped. An icon still loading arrives in its row.
    void Preview(const AddChoiceData& data);
    Q_INVOKABLE void OnInfoPressed();

signals:
    void statsChanged();
    void changed();

private:
    Task<> ShowIconsAsync();

    NovelsStatsService& _settings;
    CancellationSource _iconRequest;
    QString _title;
    QVariantList _stats;
    bool _visible = false;
    bool _buttonShown = false;
    bool _buttonInteractable = false;
    Timer _autoHide;
};
