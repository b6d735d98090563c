#pragma once
// What the training-ball onboarding screen reaches outside QML: the stored "tutorial completed" flag,
// the camera permission, the how-to-play picture and the models of its tutorial and game screens. The
// catalogue makes one for each screen; tests pass fakes through Dependencies.
//
// Game3DOnboardingSettings is the one place that reads and writes the flag; an unreadable value counts
// as false.
//
// Main thread only; the permission answer is handed back there before cameraAccessAnswered.
#include "camera/CameraAuthorization.h"
#include "trainingball/Game3DGameViewModel.h"
#include "trainingball/Game3DTutorialViewModel.h"

#include <QObject>
#include <QSettings>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

namespace Game3DOnboardingSettings {
inline const QString tutorialCompletedKey = QStringLiteral("Game3DOnboarding.TutorialCompleted");
bool tutorialCompleted(const QSettings &settings);
void setTutorialCompleted(QSettings &settings, bool completed);
} // namespace Game3DOnboardingSettings

class Game3DOnboardingServices : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The catalogue makes the onboarding's services.")

public:
    struct Dependencies
    {
        std::function<std::unique_ptr<QSettings>()> openSettings;
        std::function<CameraAuthorizationStatus()> authorizationStatus;
        // The completion may run on any thread.
        std::function<void(std::function<void(bool granted)>)> requestAccess;
        std::function<void()> openPrivacySettings;
        std::function<QUrl()> howToPlayImage;
        std::function<Game3DTutorialViewModel *()> makeTutorialModel;
        std::function<Game3DGameViewModel *()> makeGameModel;

        static Dependencies standard();
    };

    explicit Game3DOnboardingServices(QObject *parent = nullptr);
    explicit Game3DOnboardingServices(Dependencies dependencies, QObject *parent = nullptr);
    ~Game3DOnboardingServices() override;

    Q_INVOKABLE bool storedTutorialCompleted() const;
    Q_INVOKABLE void storeTutorialCompleted(bool completed);
    // "notDetermined", "restricted", "denied" or "authorized".
    Q_INVOKABLE QString cameraAuthorizationStatus() const;
    // Asks for the camera; cameraAccessAnswered follows on the main thread.
    Q_INVOKABLE void requestCameraAccess();
    Q_INVOKABLE void openCameraSettings();
    // The picture's file; empty when the resources lack it.
    Q_INVOKABLE QUrl howToPlayImage() const;
    // A fresh model owned by `owner` (the screen that shows it).
    Q_INVOKABLE Game3DTutorialViewModel *makeTutorialModel(QObject *owner);
    Q_INVOKABLE Game3DGameViewModel *makeGameModel(QObject *owner);
    // Deletes the screen at the next turn of the event loop, as its destroy() would, owned by C++ from
    // now on. A screen made for the stack belongs to the engine's JavaScript, and its teardown runs its
    // Component.onDestruction handlers: a collection that falls among them would otherwise tear the
    // screen's context down a second time, in the middle of its deletion.
    Q_INVOKABLE void deleteScreenLater(QObject *screen);

signals:
    void cameraAccessAnswered(bool granted);

private:
    Dependencies m_dependencies;
};
