import QtQuick
import QtQuick.Controls
import Zadadur

// The main window's detail area: the selected section as the root of a stack onto which a training
// game's screen or a session's detail is pushed. Opening a game first ends health monitoring and pushes
// the screen only once the camera has been released; one opening at a time. Choosing a section shows
// that section's root: whatever was pushed is popped (and so torn down) before the section is made.
// Escape leaves the screen on top as its back control does.
Item {
    id: root

    required property AppNavigationModel navigationModel
    required property MonitoringScreenViewModel monitoringViewModel
    // The id of the training feature being opened; empty when none.
    property string pendingTrainingFeatureID: ""
    readonly property string section: navigationModel.selectedSection
    // The section the loader shows; it follows `section` only after the pushed screens are gone, so no
    // pushed screen outlives the section screen it came from. Set, not bound, to keep that order.
    property string shownSection: ""
    readonly property alias stack: stack

    Component.onCompleted: root.shownSection = root.section
    onSectionChanged: {
        root.popToRoot()
        root.shownSection = root.section
    }

    // Screens leave at once, without a transition, so the camera is released before the next section.
    function popToRoot() {
        if (stack.depth > 1)
            stack.pop(null, StackView.Immediate)
    }

    // The screen on top leaves by its own back action when it has one (it may end what it runs first).
    function leaveTopScreen() {
        if (stack.depth <= 1)
            return
        const top = stack.currentItem
        if (top && typeof top.dismiss === "function")
            top.dismiss()
        else
            stack.pop()
    }

    function openSessionDetail(summary, screenModel) {
        return stack.push(sessionDetailComponent, {summary: summary, screenModel: screenModel})
    }

    function openTrainingFeature(feature) {
        if (root.pendingTrainingFeatureID.length > 0)
            return
        root.pendingTrainingFeatureID = feature.id
        // Cancels the monitoring screens' pending set-up steps and ends monitoring if anything runs;
        // the screen is pushed once the camera has been released.
        root.monitoringViewModel.stopForNavigation(function() { root.finishOpeningTrainingFeature(feature) })
    }

    function finishOpeningTrainingFeature(feature) {
        if (root.pendingTrainingFeatureID !== feature.id)
            return
        root.pendingTrainingFeatureID = ""
        if (root.section !== "training")
            return
        const screen = ShellCatalogue.createScreen(feature.id)
        if (screen)
            stack.push(screen)
    }

    StackView {
        id: stack
        objectName: "detailStack"
        anchors.fill: parent

        initialItem: Item {
            objectName: "detailRoot"
            // The section's own title for the window's toolbar, when it gives one.
            readonly property string navigationTitle:
                sectionLoader.item && sectionLoader.item.navigationTitle !== undefined ? sectionLoader.item.navigationTitle : ""

            Loader {
                id: sectionLoader
                objectName: "sectionLoader"
                anchors.fill: parent
                active: root.shownSection.length > 0
                sourceComponent: {
                    switch (root.shownSection) {
                    case "training": return trainingComponent
                    case "statistics": return statisticsComponent
                    case "settings": return settingsComponent
                    default: return monitoringComponent
                    }
                }
            }
        }
    }

    Shortcut {
        objectName: "leaveScreenShortcut"
        sequences: [StandardKey.Cancel]
        enabled: stack.depth > 1 && !stack.busy
        onActivated: root.leaveTopScreen()
    }

    // Declared here rather than in the statistics screen: the section loader destroys that screen, and
    // a detail made in its context could then no longer run its own back button.
    Component {
        id: sessionDetailComponent
        CervicalSessionDetailScreen {}
    }

    Component {
        id: monitoringComponent
        CervicalMonitoringFlowView {
            objectName: "healthMonitoringView"
            viewModel: root.monitoringViewModel
        }
    }
    Component {
        id: trainingComponent
        FeatureSectionView {
            objectName: "trainingSection"
            section: "training"
            features: ShellCatalogue.headMotionFeatures
            pendingFeatureID: root.pendingTrainingFeatureID
            onOpenFeature: feature => root.openTrainingFeature(feature)
        }
    }
    Component {
        id: statisticsComponent
        StatisticsView {
            navigationStack: stack
            openDetail: (summary, screenModel) => root.openSessionDetail(summary, screenModel)
        }
    }
    Component {
        id: settingsComponent
        SettingsView {
            objectName: "settingsView"
        }
    }
}
