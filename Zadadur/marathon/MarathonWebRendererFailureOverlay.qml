import QtQuick
import Zadadur

// The runner page failed to load or run: the pages' shared failure overlay with the runner's heading,
// over the whole window. Retry builds a new page; exit closes the screen.
GameWebRendererFailureOverlay {
    objectName: "marathonFailureOverlay"
    title: L10n.tr("跑酷场景加载失败") + L10n.refresh
}
