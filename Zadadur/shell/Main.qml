import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zadadur

// The application window until the main window with its sidebar exists: the sections as tabs, so the
// training grid, the game screens, the settings and the About window can be seen.
ApplicationWindow {
    id: window
    width: 1280
    height: 800
    visible: true
    title: "Zadadur"

    AppNavigationModel {
        id: navigation
        objectName: "navigation"
    }

    Component.onCompleted: ShellSettings.applyAppearance()
    Connections {
        target: ShellSettings
        function onAppearanceChanged() { ShellSettings.applyAppearance() }
    }

    menuBar: MainMenuBar {
        window: window
        onAboutRequested: {
            const about = aboutComponent.createObject(null)
            about.closing.connect(() => Qt.callLater(about.destroy))
            about.show()
        }
    }

    Component {
        id: aboutComponent
        AboutWindow {}
    }

    AppDisplayLayout {
        id: display
        anchors.fill: parent

        StackView {
            id: stack
            objectName: "mainStack"
            anchors.fill: parent

            initialItem: ColumnLayout {
                spacing: 0

                TabBar {
                    id: tabs
                    Layout.fillWidth: true
                    currentIndex: ShellCatalogue.sections.findIndex(s => s.id === navigation.selectedSection)
                    Repeater {
                        model: ShellCatalogue.sections
                        TabButton {
                            text: L10n.tr(modelData.title) + L10n.refresh
                            font.pixelSize: Math.round(17 * AppDisplayLayout.displayPointMultiplier)
                            onClicked: navigation.selectedSection = modelData.id
                        }
                    }
                }

                StackLayout {
                    currentIndex: tabs.currentIndex
                    Layout.fillWidth: true
                    Layout.fillHeight: true

                    Item {
                        Label {
                            objectName: "welcomeLine"
                            anchors.centerIn: parent
                            font.pixelSize: 28
                            text: L10n.tr("颈椎健康监测") + L10n.refresh
                        }
                    }
                    FeatureSectionView {
                        objectName: "trainingSection"
                        section: "training"
                        features: ShellCatalogue.headMotionFeatures
                        onOpenFeature: feature => {
                            const screen = ShellCatalogue.createScreen(feature.id)
                            if (screen)
                                stack.push(screen)
                        }
                    }
                    CervicalStatisticsScreen {}
                    SettingsView {}
                }
            }
        }
    }
}
