// The floating panel as a real window, driven by the monitoring screen model over fake services, in every
// language of the picker: the pill, the card while idle and in each kind of posture, and the card with the
// reason sessions are not stored. No text leaves the card or the window, is cut, broken inside a word or
// laid over another, and the card's round buttons lie inside it, apart; right to left, the panel is the
// mirror image of itself left to right.
#include "fakes/MonitoringScreenFakes.h"
#include "LayoutCheck.h"
#include "MirrorCheck.h"
#include "PostedEvents.h"
#include "QmlTestHarness.h"
#include "TestEnvironment.h"
#include "floatingpanel/DynamicIslandManager.h"
#include "floatingpanel/DynamicIslandPanel.h"
#include "localization/LocalizationManager.h"
#include "monitoring/CervicalMonitoringViewModel.h"
#include "shell/AppNavigationModel.h"
#include "statistics/CervicalDataStore.h"

#include <QQmlApplicationEngine>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using Posture = CervicalPostureState;

// Room for a loaded two-core machine; a wait that holds returns at once.
constexpr int kPatience = 20000;

class FloatingPanelLayout : public testing::Test
{
protected:
    void SetUp() override
    {
        TestEnvironment::clearSettings();
        LocalizationManager::shared().setLanguage(AppLanguage::simplifiedChinese);
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        manager.setUp(rig.model.get(), &navigation, [] {}, &engine);
        ASSERT_NE(manager.panel(), nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return manager.panel()->isExposed() && manager.panel()->opacity() == 1.0; }, kPatience));
    }
    void TearDown() override { LocalizationManager::shared().setLanguage(AppLanguage::simplifiedChinese); }

    void report(const Posture &posture)
    {
        rig.uptime += 1;
        rig.cameraService->report(posture);
        drainPosted(3);
    }

    // `prepare` runs after each language is chosen, for texts made in C++ at the time they change.
    void expectFitsInEveryLanguage(const QString &state, const std::function<void()> &prepare = {})
    {
        for (const AppLanguage language : pickerLanguages()) {
            chooseLanguage(language);
            if (prepare)
                prepare();
            ASSERT_TRUE(QmlTestHarness::waitForRendered(manager.panel()));
            expectEveryStateFits(manager.panel(), QStringLiteral("floating panel ") + state);
            saveForReview(state);
        }
        expectMirrorImage(manager.panel(), QStringLiteral("floating panel ") + state, {}, prepare);
    }

    // With ZADADUR_LAYOUT_SCREENSHOTS set, a picture of the panel for a person to look at, in the languages
    // whose texts run longest or are drawn most unlike Latin.
    void saveForReview(const QString &state)
    {
        const QString language = LocalizationManager::shared().language().id();
        if (!qEnvironmentVariableIsSet("ZADADUR_LAYOUT_SCREENSHOTS") || !QStringList{"fr", "de", "ru", "ja", "hi", "ar"}.contains(language))
            return;
        QString name = QStringLiteral("floating-panel-%1-%2.png").arg(state, language);
        name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9._-]+")), QStringLiteral("-"));
        manager.panel()->grabWindow().save(QStringLiteral(SCREENSHOT_DIR "/") + name);
    }

    QQmlApplicationEngine engine;
    MonitoringScreenRig rig;
    AppNavigationModel navigation;
    DynamicIslandManager manager;
};

TEST_F(FloatingPanelLayout, ThePillAndTheCardFitInEveryLanguage)
{
    expectFitsInEveryLanguage(QStringLiteral("collapsed"));

    manager.pillTap();
    ASSERT_TRUE(QTest::qWaitFor([&] { return manager.isExpanded() && manager.panel()->contentGeometry().height() == 136; }, kPatience));
    expectFitsInEveryLanguage(QStringLiteral("expanded, idle"));

    rig.startCameraMonitoring();
    const std::pair<Posture, const char *> postures[] = {
        {Posture::lookingStraight(Posture::StraightDirection::center), "good posture"},
        {Posture::lookingDownSlightly, "moderate posture"},
        {Posture::cervicalSpineEmergency, "severe posture"},
    };
    for (const auto &[posture, name] : postures) {
        report(posture);
        ASSERT_TRUE(QTest::qWaitFor([&] { return manager.isMonitoring() && manager.presentation().poseState == posture; }, kPatience));
        expectFitsInEveryLanguage(QStringLiteral("expanded, ") + QLatin1String(name));
    }

    // The reason is written in the language chosen when the save failed: each language saves again.
    rig.repository->failure = [] {
        throw CervicalDataStoreError(CervicalDataStoreError::persistentStoreLoadFailed, QStringLiteral("unable to open database file"));
    };
    const auto failSave = [&] {
        rig.sessionClock->advance(1);
        report(Posture::cervicalSpineEmergency);
        rig.model->sharedViewModel().saveSessionNow();
        drainPosted(3);
    };
    failSave();
    ASSERT_TRUE(QTest::qWaitFor([&] { return manager.panel()->contentGeometry().height() == 166; }, kPatience));
    expectFitsInEveryLanguage(QStringLiteral("expanded, storage warning"), failSave);
    // A picture for a look, kept next to the test binary.
    chooseLanguage(AppLanguage::german);
    failSave();
    ASSERT_TRUE(QmlTestHarness::waitForRendered(manager.panel()));
    manager.panel()->grabWindow().save(QStringLiteral(SCREENSHOT_DIR "/floating-panel-card-de.png"));
    chooseLanguage(AppLanguage::arabic);
    failSave();
    ASSERT_TRUE(QmlTestHarness::waitForRendered(manager.panel()));
    manager.panel()->grabWindow().save(QStringLiteral(SCREENSHOT_DIR "/floating-panel-card-ar.png"));
    rig.repository->failure = nullptr;
}

} // namespace
