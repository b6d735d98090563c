/*
 * Carries each picture from the source's thread through a shared Router to outputs and observers,
 * and from each output to its delegate on a serial queue. The source's handler holds the Router
 * rather than the session, so routing touches no session state. An output's receive() parks the
 * picture and schedules drain(), which converts and delivers it; flush() is the barrier used by
 * stopping and removal. Session state sits behind one mutex, released before a source is started
 * or stopped or a queue is waited for. Outputs accept pictures only while they have a connection,
 * which requires an input.
 */
#include "camera/CaptureSession.h"

#include "threading/SerialQueue.h"

#include <algorithm>

// What the device's thread reads for every picture: the outputs and observers to hand it to.
struct CaptureSession::Router
{
    std::mutex mutex;
    std::vector<std::shared_ptr<VideoDataOutput>> outputs;
    std::vector<std::weak_ptr<CaptureSampleObserver>> observers;

    void route(const std::shared_ptr<CapturedSample> &sample)
    {
        std::vector<std::shared_ptr<VideoDataOutput>> targets;
        std::vector<std::shared_ptr<CaptureSampleObserver>> watchers;
        {
            // Copies both lists so that the calls below run without the lock: a slow observer then
            // cannot block addOutput() or removeOutput(), and the strong pointers keep every
            // target alive until its call returns.
            std::lock_guard lock(mutex);
            targets = outputs;
            for (const auto &observer : observers) {
                if (auto strong = observer.lock())
                    watchers.push_back(std::move(strong));
            }
        }
        for (const auto &output : targets)
            output->receive(sample);
        for (const auto &watcher : watchers)
            watcher->sessionDidCapture(sample);
    }
};

std::shared_ptr<CaptureDeviceInput> CaptureDeviceInput::make(const CaptureDevicePointer &device, QString *error)
{
    if (!device) {
        if (error)
            *error = QStringLiteral("no device");
        return nullptr;
    }
    QString reason;
    std::unique_ptr<CaptureSource> source = device->makeSource(&reason);
    if (!source) {
        // A source that gives no reason still yields a readable one, so a caller never gets
        // nullptr with an empty message.
        if (error)
            *error = reason.isEmpty() ? QStringLiteral("the device cannot be opened") : reason;
        return nullptr;
    }
    return std::shared_ptr<CaptureDeviceInput>(new CaptureDeviceInput(device, std::move(source)));
}

CaptureDeviceInput::CaptureDeviceInput(CaptureDevicePointer device, std::unique_ptr<CaptureSource> source)
    : m_device(std::move(device))
    , m_source(std::move(source))
{
}

void CaptureConnection::setVideoRotationAngle(double degrees)
{
    // Only 0 passes, so asking for 90 leaves the angle as it was.
    if (isVideoRotationAngleSupported(degrees))
        m_rotationAngle = degrees;
}

void CaptureConnection::setVideoMirrored(bool mirrored)
{
    if (isVideoMirroringSupported())
        m_mirrored = mirrored;
}

std::shared_ptr<VideoDataOutput> VideoDataOutput::make()
{
    return std::shared_ptr<VideoDataOutput>(new VideoDataOutput);
}

uint32_t VideoDataOutput::videoPixelFormat() const
{
    std::lock_guard lock(m_mutex);
    return m_pixelFormat;
}

bool VideoDataOutput::setVideoPixelFormat(uint32_t format)
{
    const auto available = availableVideoPixelFormatTypes();
    if (std::find(available.begin(), available.end(), format) == available.end())
        return false;
    std::lock_guard lock(m_mutex);
    m_pixelFormat = format;
    return true;
}

bool VideoDataOutput::alwaysDiscardsLateVideoFrames() const
{
    std::lock_guard lock(m_mutex);
    return m_discardsLate;
}

void VideoDataOutput::setAlwaysDiscardsLateVideoFrames(bool discards)
{
    // With false, receive() keeps every waiting picture in arrival order, and the deque has no
    // length limit.
    std::lock_guard lock(m_mutex);
    m_discardsLate = discards;
}

void VideoDataOutput::setSampleBufferDelegate(std::weak_ptr<VideoDataOutputSampleBufferDelegate> delegate,
                                              std::shared_ptr<SerialQueue> queue)
{
    // Delegate and queue change under one lock, so receive() never sees half of the pair. A null
    // queue or an expired delegate makes it turn new pictures away.
    std::lock_guard lock(m_mutex);
    m_delegate = std::move(delegate);
    m_queue = std::move(queue);
}

std::shared_ptr<CaptureConnection> VideoDataOutput::connection() const
{
    std::lock_guard lock(m_mutex);
    return m_connection;
}

void VideoDataOutput::setConnection(std::shared_ptr<CaptureConnection> connection)
{
    std::lock_guard lock(m_mutex);
    m_connection = std::move(connection);
}

void VideoDataOutput::receive(const std::shared_ptr<CapturedSample> &sample)
{
    std::shared_ptr<SerialQueue> queue;
    {
        std::lock_guard lock(m_mutex);
        // Returning here takes no receipt, so a source that paces itself by its consumers learns
        // that this output did not take the picture.
        if (!m_queue || m_delegate.expired() || !m_connection)
            return;
        if (m_discardsLate)
            m_pending.clear(); // the waiting picture is late: the newer one takes its place
        // The sample holds its receipt weakly; this strong copy keeps the source waiting until the
        // picture is delivered or dropped.
        m_pending.push_back({sample, sample->receipt()});
        // One drain serves all waiting pictures. With discarding on, if A is being delivered while
        // B waits, the arrival of C clears B, and the running drain picks up C next.
        if (m_drainScheduled)
            return;
        m_drainScheduled = true;
        queue = m_queue;
    }
    queue->async([self = shared_from_this()] { self->drain(); });
}

void VideoDataOutput::drain()
{
    for (;;) {
        // Declared inside the loop so that the receipt is released at the end of each pass, before
        // the next picture is looked for.
        Pending pending;
        std::shared_ptr<VideoDataOutputSampleBufferDelegate> delegate;
        std::shared_ptr<CaptureConnection> connection;
        {
            std::lock_guard lock(m_mutex);
            if (m_pending.empty()) {
                // Cleared under the same lock as the empty check: a picture arriving just
                // afterwards schedules a new drain instead of being stranded.
                m_drainScheduled = false;
                return;
            }
            pending = std::move(m_pending.front());
            m_pending.pop_front();
            delegate = m_delegate.lock();
            connection = m_connection;
        }
        if (!delegate || !connection)
            continue;
        // Conversion may happen here, on the delegate's queue and outside the lock, so receive()
        // is not held up by it.
        const VideoFrame frame = pending.sample->frame();
        if (!frame.isValid())
            continue;
        // Reset before each call, because the delegate may set it through declineCurrentFrame()
        // and an earlier refusal must not count against this picture.
        m_currentFrameDeclined = false;
        delegate->captureOutput(*this, frame, *connection);
        if (pending.receipt && !m_currentFrameDeclined)
            pending.receipt->markTaken();
    }
}

void VideoDataOutput::flush()
{
    std::shared_ptr<SerialQueue> queue;
    {
        std::lock_guard lock(m_mutex);
        m_pending.clear();
        queue = m_queue;
    }
    // Waiting on the queue from one of its own blocks would never end, so a delegate that stops
    // the session skips the wait.
    if (queue && !queue->isCurrent())
        queue->sync([] {}); // the queue is serial: this runs after any delivery in progress
}

CaptureSession::CaptureSession()
    : m_router(std::make_shared<Router>())
{
}

CaptureSession::~CaptureSession()
{
    // Must precede the lock, since stopRunning() takes the same non-recursive mutex.
    stopRunning();
    std::lock_guard lock(m_mutex);
    for (const auto &input : m_inputs)
        input->m_session = nullptr;
    for (const auto &output : m_outputs) {
        output->m_session = nullptr;
        output->setConnection(nullptr);
    }
}

void CaptureSession::beginConfiguration()
{
    std::lock_guard lock(m_mutex);
    ++m_configurationDepth;
}

void CaptureSession::commitConfiguration()
{
    std::lock_guard lock(m_mutex);
    // An unmatched commit leaves the depth at 0 instead of -1.
    m_configurationDepth = std::max(0, m_configurationDepth - 1);
}

std::vector<std::shared_ptr<CaptureDeviceInput>> CaptureSession::inputs() const
{
    std::lock_guard lock(m_mutex);
    return m_inputs;
}

std::vector<std::shared_ptr<VideoDataOutput>> CaptureSession::outputs() const
{
    std::lock_guard lock(m_mutex);
    return m_outputs;
}

bool CaptureSession::canAddInput(const std::shared_ptr<CaptureDeviceInput> &input) const
{
    std::lock_guard lock(m_mutex);
    return input && !input->m_session && m_inputs.empty();
}

bool CaptureSession::canAddOutput(const std::shared_ptr<VideoDataOutput> &output) const
{
    std::lock_guard lock(m_mutex);
    return output && !output->m_session;
}

void CaptureSession::addInput(const std::shared_ptr<CaptureDeviceInput> &input)
{
    if (!canAddInput(input))
        return;
    bool start = false;
    {
        std::lock_guard lock(m_mutex);
        input->m_session = this;
        m_inputs.push_back(input);
        start = m_running;
    }
    // Connections come before the start, otherwise the outputs would turn away the first pictures.
    updateConnections();
    if (start)
        input->m_source->start([router = m_router](const std::shared_ptr<CapturedSample> &sample) { router->route(sample); });
}

void CaptureSession::addOutput(const std::shared_ptr<VideoDataOutput> &output)
{
    if (!canAddOutput(output))
        return;
    {
        std::lock_guard lock(m_mutex);
        output->m_session = this;
        m_outputs.push_back(output);
    }
    updateConnections();
    // The output joins the router last, when its connection is already in place.
    std::lock_guard lock(m_router->mutex);
    m_router->outputs.push_back(output);
}

void CaptureSession::removeInput(const std::shared_ptr<CaptureDeviceInput> &input)
{
    bool stop = false;
    {
        std::lock_guard lock(m_mutex);
        auto found = std::find(m_inputs.begin(), m_inputs.end(), input);
        if (found == m_inputs.end())
            return;
        m_inputs.erase(found);
        input->m_session = nullptr;
        stop = m_running;
    }
    // Runs without m_mutex: stop() waits for the source's thread, where an observer may be calling
    // currentDevice(), which needs that mutex.
    if (stop)
        input->m_source->stop();
    updateConnections();
}

void CaptureSession::removeOutput(const std::shared_ptr<VideoDataOutput> &output)
{
    {
        std::lock_guard lock(m_mutex);
        auto found = std::find(m_outputs.begin(), m_outputs.end(), output);
        if (found == m_outputs.end())
            return;
        m_outputs.erase(found);
        output->m_session = nullptr;
    }
    {
        // Routing ends first, then the delivery in progress is waited for, and only then is the
        // connection dropped.
        std::lock_guard lock(m_router->mutex);
        std::erase(m_router->outputs, output);
    }
    output->flush();
    output->setConnection(nullptr);
}

void CaptureSession::updateConnections()
{
    std::lock_guard lock(m_mutex);
    for (const auto &output : m_outputs) {
        if (m_inputs.empty())
            output->setConnection(nullptr);
        else if (!output->connection())
            output->setConnection(std::make_shared<CaptureConnection>());
    }
}

void CaptureSession::startRunning()
{
    std::vector<std::shared_ptr<CaptureDeviceInput>> inputs;
    {
        std::lock_guard lock(m_mutex);
        if (m_running)
            return;
        // Set even without an input; addInput() reads it and starts a source added later.
        m_running = true;
        inputs = m_inputs;
    }
    for (const auto &input : inputs)
        input->m_source->start([router = m_router](const std::shared_ptr<CapturedSample> &sample) { router->route(sample); });
}

void CaptureSession::stopRunning()
{
    std::vector<std::shared_ptr<CaptureDeviceInput>> inputs;
    std::vector<std::shared_ptr<VideoDataOutput>> outputs;
    {
        std::lock_guard lock(m_mutex);
        if (!m_running)
            return;
        m_running = false;
        inputs = m_inputs;
        outputs = m_outputs;
    }
    // Sources stop before the outputs are flushed; the other way round, new pictures could arrive
    // behind the flush.
    for (const auto &input : inputs)
        input->m_source->stop();
    for (const auto &output : outputs)
        output->flush();
}

bool CaptureSession::isRunning() const
{
    std::lock_guard lock(m_mutex);
    return m_running;
}

CaptureDevicePointer CaptureSession::currentDevice() const
{
    std::lock_guard lock(m_mutex);
    return m_inputs.empty() ? nullptr : m_inputs.front()->device();
}

void CaptureSession::addSampleObserver(const std::weak_ptr<CaptureSampleObserver> &observer)
{
    std::lock_guard lock(m_router->mutex);
    // Expired observers are pruned only here. An observer added twice is called twice per picture.
    std::erase_if(m_router->observers, [](const auto &entry) { return entry.expired(); });
    m_router->observers.push_back(observer);
}
