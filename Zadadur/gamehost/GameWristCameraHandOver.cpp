/*
 * Keeps the capture of a disabled restart until its pending session operations are done, and
 * queues camera steps meanwhile. The state is shared with the input factory and the capture's
 * callback, both of which hold it weakly.
 */
#include "gamehost/GameWristCameraHandOver.h"

#include "camera/VideoCapture.h"
#include "gamehost/GameRestartCameraInput.h"

#include <utility>

GameWristCameraHandOver::GameWristCameraHandOver() : m_state(std::make_shared<State>()) {}

GameWristRestartController::InputFactory
GameWristCameraHandOver::rememberingInputs(GameWristRestartController::InputFactory make) const
{
    if (!make) {
        make = []() -> std::shared_ptr<GameRestartCameraInput> {
            return std::make_shared<VisionWristRestartInput>(Vision2DDebugProcessingChain::DetectionMode::body);
        };
    }
    return [weakState = std::weak_ptr<State>(m_state), make] {
        std::shared_ptr<GameRestartCameraInput> input = make();
        // The factory may outlive this object; it then still makes inputs but no longer records
        // them.
        if (const std::shared_ptr<State> state = weakState.lock())
            state->lastInput = input;
        return input;
    };
}

void GameWristCameraHandOver::disableRestart(GameWristRestartController &restart)
{
    // The capture of the restart's last run, before the stop lets go of it.
    std::shared_ptr<VideoCapture> closing;
    if (const auto input = std::dynamic_pointer_cast<VisionWristRestartInput>(m_state->lastInput.lock()))
        closing = input->capture();
    restart.disable();
    m_state->lastInput.reset();
    // Without a capture there is nothing new to wait for; an earlier wait goes on unchanged.
    if (!closing)
        return;
    m_state->closingCapture = closing;
    closing->performAfterPendingSessionOperations([weakState = std::weak_ptr<State>(m_state), closing] {
        const std::shared_ptr<State> state = weakState.lock();
        // A later disableRestart() may have put another capture here; the steps then wait for that
        // one.
        if (!state || state->closingCapture != closing)
            return;
        state->closingCapture.reset();
        // The list is moved out and the capture cleared first, so a step may call whenCameraFree()
        // itself: its step runs at once and the loop's list stays untouched.
        for (const auto &step : std::exchange(state->afterCameraFree, {}))
            step();
    });
}

void GameWristCameraHandOver::whenCameraFree(std::function<void()> step)
{
    if (m_state->closingCapture)
        m_state->afterCameraFree.push_back(std::move(step));
    else
        step();
}

void GameWristCameraHandOver::clear()
{
    // closingCapture stays, so steps added after this still wait.
    m_state->afterCameraFree.clear();
}
