import QtQuick
import QtQuick.Controls
import Zadadur

// The main window's detail area: the selected section as the root of a stack onto which a training
// game's screen is pushed. Opening a game first ends health monitoring and pushes the screen only once
// the camera has been released; one opening at a time.
Item {
    id: root

    required property AppNavigationModel navigationModel
    required property MonitoringScreenViewModel monitoringViewModel
    // The id of the training feature being opened; empty when none.
    property string pendingTrainingFeatureID: ""
    readonly property string section: navigationModel.selectedSection
    readonly property alias stack: stack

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
                sourceComponent: {
                    switch (root.section) {
                    case "training": return trainingComponent
                    case "statistics": return statisticsComponent
                    case "settings": return settingsComponent
                    default: return monitoringComponent
                    }
                }
            }
        }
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
        }
    }
    Component {
        id: settingsComponent
        SettingsView {
            objectName: "settingsView"
        }
    }
}
