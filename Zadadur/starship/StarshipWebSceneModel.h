#pragma once
// What the Starship page coordinator reads and writes of the game model: the scene session it wants
// drawn, whether the host is suspended, the renderer's failure and wait, the scene publisher, and the
// calls that hold and release the run around the page. HeadControlledGameViewModel is the real one;
// coordinator tests fake it. Main thread only.
#include "StarshipScenePublisher.h"
#include "StarshipWebDiagnosticsPoller.h"

#include <QString>

#include <optional>

class StarshipWebSceneModel
{
public:
    virtual ~StarshipWebSceneModel() = default;

    // Below 1: no session yet.
    virtual int sceneSessionToken() const = 0;
    virtual bool areHostWatchdogsSuspended() const = 0;
    virtual const std::optional<QString> &webRendererFailureReason() const = 0;
    virtual void setWebRendererFailureReason(std::optional<QString> reason) = 0;
    virtual bool isRendererWaiting() const = 0;
    virtual void setRendererWaiting(bool waiting) = 0;
    virtual StarshipScenePublisher &scenePublisher() = 0;
    virtual void setWebCameraPose(std::optional<StarshipWebDiagnosticsPoller::CameraPose> pose) = 0;
    // Holds the run until the page has drawn a scene.
    virtual void beginRendererWait() = 0;
    virtual void publishScene() = 0;
    virtual void resumeRunIfReady() = 0;
    virtual void stopSession() = 0;
};
