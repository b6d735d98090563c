import QtQuick
import Zadadur

// The statistics section.
CervicalStatisticsScreen {
    objectName: "statisticsView"
}
