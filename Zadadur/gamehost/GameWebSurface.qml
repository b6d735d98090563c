import QtQuick
import QtWebEngine
import Zadadur

// The web view of one game page: everything it decides is asked of its host (GameWebView), which
// also asks it to evaluate scripts and to stop. The profile and channel come through the link, which
// keeps them when the host goes first (the deletion of a loader's surface waits for the event loop):
// then nothing is reported and every navigation is refused.
WebEngineView {
    id: view

    required property GameWebView host

    GameWebSurfaceLink {
        id: link
        host: view.host
    }

    profile: link.profile
    webChannel: link.webChannel
    zoomFactor: 1.0

    settings.javascriptCanOpenWindows: false
    settings.javascriptCanAccessClipboard: false
    settings.localContentCanAccessFileUrls: false
    settings.localContentCanAccessRemoteUrls: false
    settings.pluginsEnabled: false
    // WebRTC, should a page start it, offers no local address.
    settings.webRTCPublicInterfacesOnly: true
    settings.playbackRequiresUserGesture: link.playbackRequiresUserGesture

    // The scripts are in place before the first load.
    Component.onCompleted: {
        // A list property reaches QML as a sequence, not an array: the collection takes arrays only.
        view.userScripts.collection = Array.from(view.host.userScripts)
        view.loadRequestedPage()
    }

    function loadRequestedPage() {
        if (view.host.requestedUrl.toString() !== "")
            view.url = view.host.requestedUrl
    }

    onUrlChanged: {
        if (view.host)
            view.host.reportPageUrl(view.url)
    }
    onRenderProcessPidChanged: {
        if (view.host)
            view.host.reportRenderProcessPid(view.renderProcessPid)
    }

    onNavigationRequested: function(request) {
        if (!view.host || !view.host.acceptsNavigation(request.url))
            request.reject()
    }

    // Left unanswered, the request opens nothing.
    onNewWindowRequested: function(request) {
        if (view.host)
            view.host.blockNewWindow(request.requestedUrl)
    }

    onFeaturePermissionRequested: function(securityOrigin, feature) {
        const mediaCapture = feature === WebEngineView.MediaAudioCapture
                          || feature === WebEngineView.MediaVideoCapture
                          || feature === WebEngineView.MediaAudioVideoCapture
        if (view.host)
            view.host.denyFeature(securityOrigin, feature, mediaCapture)
        view.grantFeaturePermission(securityOrigin, feature, false)
    }

    // No menu: its Reload would load the page a second time behind the bridge's back.
    onContextMenuRequested: function(request) {
        request.accepted = true
    }

    onZoomFactorChanged: {
        if (view.zoomFactor !== 1.0)
            view.zoomFactor = 1.0
    }

    onLoadingChanged: function(loadingInfo) {
        if (!view.host)
            return
        if (loadingInfo.status === WebEngineView.LoadSucceededStatus) {
            // Qt 6.4's view does not announce its render process: the loaded page has one.
            view.host.reportRenderProcessPid(view.renderProcessPid)
            view.host.reportLoadSucceeded()
        }
        else if (loadingInfo.status === WebEngineView.LoadStoppedStatus)
            view.host.reportLoadStopped()
        else if (loadingInfo.status === WebEngineView.LoadFailedStatus)
            view.host.reportLoadFailed(loadingInfo.errorString)
    }

    // The page's own console reaches its bridge through the relay; here it is only a debug line.
    onJavaScriptConsoleMessage: function(level, message, lineNumber, sourceID) {
        if (view.host)
            view.host.reportConsoleMessage(message, lineNumber, sourceID)
    }

    onRenderProcessTerminated: function(terminationStatus, exitCode) {
        if (view.host)
            view.host.reportRenderProcessTerminated(exitCode)
    }

    Connections {
        target: view.host

        function onScriptRequested(callId, script) {
            if (callId === 0) {
                view.runJavaScript(script)
                return
            }
            view.runJavaScript(script, function(result) {
                view.host.finishScript(callId, typeof result === "string" ? result : "")
            })
        }

        function onLoadRequested() {
            view.loadRequestedPage()
        }

        function onStopRequested() {
            view.stop()
        }
    }

    Connections {
        target: link.profile

        function onDownloadRequested(download) {
            if (view.host)
                view.host.blockDownload(download.url)
            download.cancel()
        }
    }
}
