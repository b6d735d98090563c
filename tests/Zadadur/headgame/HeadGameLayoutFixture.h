#pragma once
// What the head games' layout tests share. A screen where the main window shows it: under a menu bar and
// the toolbar whose trailing slot holds the screen's toolbar content, beside a sidebar of the main
// window's width, pushed onto the detail stack inside the display layout that sets the point multiplier,
// and mirrored in a right-to-left language, the sidebar's place included; the window takes the main window's sizes. A fixture that
// checks a state once drawn, and walks the onboarding's stages on a game's rig.
#include "HeadGameTestFakes.h"
#include "LayoutCheck.h"
#include "MirrorCheck.h"
#include "MainWindowScreenHost.h"
#include "PostedEvents.h"
#include "QmlTestHarness.h"
#include "TestEnvironment.h"

#include "localization/LocalizationManager.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QQuickItem>
#include <QSize>
#include <QString>
#include <QVariantMap>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

struct HeadGameWindowSize {
    const char *name;
    QSize size;
};

// The default window at "Large · 1×" and the main window's minimum size.
inline const HeadGameWindowSize headGameWindowSizes[] = {{"1920×1080", {1920, 1080}}, {"1120×700", {1120, 700}}};

// `screen` is QML that makes the screen, reading what it needs from `host.model`.
inline QByteArray headGameLayoutHost(const QByteArray &screen)
{
    return QByteArray(R"(
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zadadur
ApplicationWindow {
    id: host
    property QtObject model
    function openScreen() { stack.push(screenComponent, {}, StackView.Immediate) }
    LayoutMirroring.enabled: L10n.mirrored
    LayoutMirroring.childrenInherit: true
    font.pixelSize: Math.round(17 * content.pointMultiplier)

    Component {
        id: screenComponent
)") + screen + QByteArray(R"(
    }
    menuBar: MenuBar {
        Menu { title: "Zadadur" }
    }
    // As the main window's: its popups mirror, its toolbar grows with the content.
    PopupMirroring {}
    header: ToolBar {
        AppDisplayLayout {
            follows: content
            anchors.fill: parent
            implicitHeight: Math.max(toolbarTitle.implicitHeight, toolbarSlot.implicitHeight)
            Label {
                id: toolbarTitle
                anchors.verticalCenter: parent.verticalCenter
                anchors.left: parent.left
                anchors.leftMargin: 14
                readonly property string screenTitle: toolbarSlot.screen && toolbarSlot.screen.navigationTitle
                                                      ? toolbarSlot.screen.navigationTitle : ""
                text: screenTitle.length > 0 ? L10n.tr(screenTitle) + L10n.refresh : "Zadadur"
                font.weight: Font.DemiBold
            }
            Loader {
                id: toolbarSlot
                readonly property Item screen: stack.currentItem
                anchors.right: parent.right
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                sourceComponent: screen && screen.toolbarContent ? screen.toolbarContent : null
            }
        }
    }
    AppDisplayLayout {
        id: content
        anchors.fill: parent
        // A row, which mirrors, in place of the main window's split view, which takes its sides anew.
        RowLayout {
            anchors.fill: parent
            spacing: 2
            Item {
                Layout.preferredWidth: Math.min(220 * content.pointMultiplier, 520)
                Layout.fillHeight: true
            }
            StackView {
                id: stack
                objectName: "stack"
                Layout.fillWidth: true
                Layout.fillHeight: true
                initialItem: Item {}
            }
        }
    }
}
)");
}

// Loads the host at the given size with the given model and pushes the screen.
inline std::unique_ptr<QmlTestHarness> openInHeadGameHost(const QByteArray &screen, QObject *model, QSize size)
{
    auto harness = std::make_unique<QmlTestHarness>();
    if (!harness->loadInline(headGameLayoutHost(screen), {{QStringLiteral("model"), QVariant::fromValue(model)}}, size))
        return nullptr;
    QMetaObject::invokeMethod(harness->root(), "openScreen");
    // The window system may answer the first size late.
    auto *stack = qobject_cast<QQuickItem *>(harness->find(QStringLiteral("stack")));
    harness->waitFor([&] {
        harness->window()->update();
        return harness->window()->contentItem()->size() == size
               && qAbs(stack->mapToScene(QPointF(stack->width(), 0)).x() - size.width()) < 1;
    });
    return harness;
}

class HeadGameLayoutDisplay : public testing::Test
{
protected:
    void SetUp() override { TestEnvironment::clearSettings(); }
    void TearDown() override
    {
        harness.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        LocalizationManager::shared().setLanguage(AppLanguage::simplifiedChinese);
    }

    // Checks the current state once the window has drawn it (at rest, or a frame of a screen in play). A
    // frame already under way when the state changed may be the one that ends the wait: the next one has
    // laid out the change.
    void expectFits(const QString &state, bool atRest = true, const LayoutCheckOptions &options = {})
    {
        ASSERT_TRUE((atRest ? harness->waitForRendered() : harness->waitForFrame()) && harness->waitForFrame())
            << state.toStdString();
        if (!expectLayoutFits(harness->window(), state, options))
            savePicture(QStringLiteral("layout-failure-") + state);
        else if (qEnvironmentVariableIsSet("ZADADUR_LAYOUT_SCREENSHOTS"))
            savePicture(QStringLiteral("layout-") + state);
    }

    // A picture of the window, named after the state, the language and the size, for a person to look at.
    void savePicture(const QString &name)
    {
        const QString language = LocalizationManager::shared().language().id();
        if (name.startsWith(QStringLiteral("layout-failure-")) || reviewedLanguages().contains(language)) {
            QString file = QStringLiteral("%1-%2-%3x%4.png").arg(name, language).arg(harness->window()->width()).arg(harness->window()->height());
            file.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9.-]+")), QStringLiteral("-"));
            harness->grab().save(QStringLiteral(SCREENSHOT_DIR "/") + file);
        }
    }

    // Checks the current state once drawn and, where the screen was opened in English (its texts made in
    // C++ are then Latin in both directions), that right to left it is the mirror image of left to right.
    void expectFitsAndMirrors(const QString &state, bool atRest = true, const LayoutCheckOptions &options = {},
                              const MirrorCheckOptions &mirrorOptions = {})
    {
        expectFits(state, atRest, options);
        saveForReview(state);
        if (LocalizationManager::shared().language() != AppLanguage::english)
            return;
        MirrorCheckOptions keeps = mirrorOptions;
        keeps.keepsDirection.insert(QStringLiteral("directionLook"),
                                    QStringLiteral("its arrow shows the way the head turns"));
        // The earbuds calibration view is the monitoring area's, mirrored in its own layout test.
        keeps.skip.insert(QStringLiteral("headGameCalibration"));
        expectMirrorImage(harness->window(), state, keeps);
    }

    // With ZADADUR_LAYOUT_SCREENSHOTS set, a picture of the state in Arabic beside the test program.
    void saveForReview(const QString &state)
    {
        if (!qEnvironmentVariableIsSet("ZADADUR_LAYOUT_SCREENSHOTS")
            || LocalizationManager::shared().language() != AppLanguage::arabic)
            return;
        QString name = QStringLiteral("layout-%1-ar-%2x%3.png")
                           .arg(state)
                           .arg(harness->window()->width())
                           .arg(harness->window()->height());
        harness->grab().save(QStringLiteral(SCREENSHOT_DIR "/") + name.replace(u' ', u'-'));
    }

    // The onboarding's control choice and, once the earbuds are chosen, their calibration, in every
    // language at both sizes: their texts all follow a switch of language, so one opening a size serves.
    // `make` makes the model on a rig; `check`, where given, checks each state in place of the above.
    template <typename Rig, typename Make>
    void checkChoiceAndCalibration(const QByteArray &screen, const QString &game, Make make,
                                   const std::function<void(const QString &, const HeadGameWindowSize &)> &check = {})
    {
        for (const HeadGameWindowSize &size : headGameWindowSizes) {
            SCOPED_TRACE(size.name);
            Rig rig;
            auto model = make(rig);
            harness = openInHeadGameHost(screen, model.get(), size.size);
            ASSERT_TRUE(harness);
            for (const AppLanguage language : pickerLanguages()) {
                chooseLanguage(language);
                check ? check(game + QStringLiteral(" control choice"), size)
                      : expectFitsAndMirrors(game + QStringLiteral(" control choice"));
            }
            model->selectControlSource(CervicalMonitoringSource::airPods);
            rig.airPods.reportStatus(AirPodsMonitoringStatus::connected);
            for (const AppLanguage language : pickerLanguages()) {
                chooseLanguage(language);
                check ? check(game + QStringLiteral(" earbuds calibration"), size)
                      : expectFitsAndMirrors(game + QStringLiteral(" earbuds calibration"));
            }
            harness.reset();
        }
    }

    // The introduction at one size over `rig`, whose model it returns and leaves shown: with its tutorial
    // and, once each of `held` has been held for a second, with the tutorial done. Its texts made in C++
    // are made in the language of the moment: open it for each language. `alsoCheck`, where given, is
    // called with each state's name once it is checked.
    template <typename Rig, typename Make>
    auto checkIntroduction(const QByteArray &screen, QSize size, const QString &game, Rig &rig, Make make,
                           const std::vector<std::pair<float, float>> &held,
                           const std::function<void(const QString &)> &alsoCheck = {})
    {
        auto model = make(rig);
        harness = openInHeadGameHost(screen, model.get(), size);
        EXPECT_TRUE(harness);
        model->selectControlSource(CervicalMonitoringSource::camera);
        drainPosted();
        EXPECT_NE(rig.tracker, nullptr);
        rig.reportPose(0, 0, 0.5);
        EXPECT_TRUE(harness->waitFor([&] { return model->isInputReady(); }));
        expectFitsAndMirrors(game + QStringLiteral(" introduction with the tutorial"));
        if (alsoCheck)
            alsoCheck(game + QStringLiteral(" introduction with the tutorial"));

        double at = 1;
        for (const auto &[yaw, pitch] : held)
            for (int i = 0; i < 2; ++i)
                rig.reportPose(yaw, pitch, at++);
        EXPECT_TRUE(harness->waitFor([&] { return model->isTutorialComplete(); }));
        expectFitsAndMirrors(game + QStringLiteral(" introduction with the tutorial done"));
        if (alsoCheck)
            alsoCheck(game + QStringLiteral(" introduction with the tutorial done"));
        return model;
    }

    std::unique_ptr<QmlTestHarness> harness;
};
