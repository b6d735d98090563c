#pragma once
// One camera at a time between a game's own capture and its raise-your-wrist restart, which opens a
// camera of its own (a webcam serves one session at a time). The game builds its restart controller
// with rememberingInputs(), turns the restart off through disableRestart() and starts its capture
// through whenCameraFree(), which waits until the restart's last camera has closed.
// Main thread only; the callbacks it leaves with captures hold it weakly.
#include "gamehost/GameWristRestartController.h"

#include <functional>
#include <memory>
#include <vector>

class VideoCapture;

class GameWristCameraHandOver
{
public:
    GameWristCameraHandOver();

    // Each input the factory makes is remembered; without a factory, body-mode Vision inputs.
    GameWristRestartController::InputFactory rememberingInputs(GameWristRestartController::InputFactory make) const;
    // Disables the restart; until the capture of its last input has stopped, steps wait.
    void disableRestart(GameWristRestartController &restart);
    // Runs the step now, or once the restart's camera has closed.
    void whenCameraFree(std::function<void()> step);
    // Drops the waiting steps.
    void clear();

private:
    struct State
    {
        std::weak_ptr<GameRestartCameraInput> lastInput;
        std::shared_ptr<VideoCapture> closingCapture;
        std::vector<std::function<void()>> afterCameraFree;
    };
    std::shared_ptr<State> m_state;
};
