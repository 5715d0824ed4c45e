// A character that is a card with two sides and a description; its centre stands on its position.
// Its metadata lists the faces as "name": "front picture, back picture". The face and the description set last are kept
// on the device, and come back when the card is made again.
#pragma once

#include <QSizeF>

#include "novel/actors/stage/CharacterActor.h"
#include "screens/playback/cards/OnClikAnim.h"

namespace device {
class Preferences;
}
namespace novel {
class UIManager;
}

class FlipCard : public novel::CharacterActor {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString front MEMBER _front NOTIFY faceChanged)
    Q_PROPERTY(QString back MEMBER _back NOTIFY faceChanged)
    Q_PROPERTY(QString description MEMBER _description NOTIFY faceChanged)
    Q_PROPERTY(QSizeF size READ Size CONSTANT)
    Q_PROPERTY(OnClikAnim* animation READ Animation CONSTANT)
public:
    FlipCard(const QString& id, const novel::CharacterMetadata& metadata, device::Preferences& preferences,
             novel::UIManager& uis);

    // A name that is no face clears both sides.
    void ChangeVisual(const QString& name);
    // The key is translated for the current episode.
    void ChangeDescription(const QString& key);
    OnClikAnim* Animation() const { return _animation; }

    void SaveState(novel::StateMap& state, const QString& record) const override;
    Task<> LoadStateAsync(novel::StateMap state, QString record) override;
    void Dispose() override;

signals:
    void faceChanged();

private:
    static QSizeF Size() { return {260, 390}; }
    // Empty for a card whose face is not remembered.
    QString FacePreference() const;
    void ShowFace(const QString& name);
    static QString DescriptionTerm(const QString& key);
    void ReapplyRemembered();
    void UpdateControl();

    device::Preferences& _preferences;
    novel::UIManager& _uis;
    QPointer<OnClikAnim> _animation;
    QString _front;
    QString _back;
    QString _description;
};
