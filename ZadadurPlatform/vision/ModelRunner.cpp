/*
 * Runs picture models and turns detector output into boxes in picture pixels. ModelRunner samples
 * a picture region straight into the model's input, invokes it and hands out pointers to the
 * outputs, so run has to come before reading them. SsdDetector builds on it: it fits the whole
 * picture into the input, decodes the outputs against its anchors, suppresses overlapping
 * detections and maps the rest back through the matrix used for sampling.
 */
#include "vision/ModelRunner.h"

#include "vision/VisionModels.h"

ModelRunner::ModelRunner(const QString &fileName, int threads, const std::vector<std::string> &outputs)
    : m_fileName(fileName)
{
    m_interpreter = std::make_unique<TfliteInterpreter>(VisionModels::load(fileName), std::max(1, threads),
                                                        TfliteInterpreter::Engine::xnnpack, outputs);
    const std::vector<int> &shape = m_interpreter->inputInfo(0).shape;
    // The shape is read as batch, height, width, channels: {1, 128, 256, 3} means an input 256
    // wide and 128 high.
    if (m_interpreter->model().inputs().size() != 1 || shape.size() != 4 || shape[0] != 1 || shape[3] != 3
        || shape[1] <= 0 || shape[2] <= 0)
        throw ModelLoadError(QStringLiteral("vision model %1 does not take one RGB picture").arg(fileName).toStdString());
    m_inputHeight = shape[1];
    m_inputWidth = shape[2];
}

// The matrix leads from input pixels to picture pixels, so callers can reuse it to bring model
// points back. low and high are the value range the model expects for its pixels.
void ModelRunner::run(const OrientedImage &image, const cv::Matx23d &inputToPicture, float low, float high)
{
    image.sample(inputToPicture, m_inputWidth, m_inputHeight, low, high, m_interpreter->input(0));
    m_interpreter->invoke();
}

// The first computed output of that size wins, so this suits only models whose output sizes
// differ. Where two share a size, as the hand model's presence and handedness do, use outputNamed.
const float *ModelRunner::outputWithSize(size_t elements) const
{
    for (int i = 0; i < static_cast<int>(m_interpreter->model().outputs().size()); ++i) {
        if (m_interpreter->computes(i) && m_interpreter->outputSize(i) == elements)
            return m_interpreter->output(i);
    }
    throw ModelLoadError(
        QStringLiteral("vision model %1 has no output of %2 values").arg(m_fileName).arg(elements).toStdString());
}

const float *ModelRunner::outputNamed(const std::string &name, size_t elements) const
{
    for (int i = 0; i < static_cast<int>(m_interpreter->model().outputs().size()); ++i) {
        // The size is checked along with the name, so a caller can index that many elements.
        if (m_interpreter->computes(i) && m_interpreter->outputInfo(i).name == name && m_interpreter->outputSize(i) == elements)
            return m_interpreter->output(i);
    }
    throw ModelLoadError(QStringLiteral("vision model %1 has no output %2 of %3 values")
                             .arg(m_fileName, QString::fromStdString(name))
                             .arg(elements)
                             .toStdString());
}

// The anchors depend on the model's input size, so m_runner must be initialized before m_anchors.
SsdDetector::SsdDetector(const SsdDetectorSettings &settings, int threads)
    : m_settings(settings)
    , m_runner(settings.modelFile, threads)
    , m_anchors(ssdAnchors(m_runner.inputWidth(), m_runner.inputHeight(), settings.strides, settings.interpolatedAnchors))
{
    // Fail at construction, not on the first picture, when the outputs do not fit the anchors.
    detect(OrientedImage(VisionImage{cv::Mat(8, 8, CV_8UC4, cv::Scalar::all(0)), 1}));
}

std::vector<PictureDetection> SsdDetector::detect(const OrientedImage &image)
{
    const int w = m_runner.inputWidth(), h = m_runner.inputHeight();
    const cv::Matx23d toPicture = letterboxToPicture(image.width(), image.height(), w, h);
    m_runner.run(image, toPicture, m_settings.inputLow, m_settings.inputHigh);

    SsdDecoding decoding;
    decoding.keypoints = m_settings.keypoints;
    // Four box values plus x and y per keypoint: 7 keypoints make 18 values per anchor, 6 make 16.
    decoding.valuesPerAnchor = 4 + 2 * m_settings.keypoints;
    decoding.inputWidth = static_cast<float>(w);
    decoding.inputHeight = static_cast<float>(h);
    decoding.minimumScore = m_settings.minimumScore;
    const float *boxes = m_runner.outputWithSize(m_anchors.size() * decoding.valuesPerAnchor);
    const float *scores = m_runner.outputWithSize(m_anchors.size());
    const std::vector<SsdDetection> detections = weightedNonMaxSuppression(
        decodeSsd(boxes, scores, m_anchors, decoding), m_settings.suppressionThreshold);

    std::vector<PictureDetection> result;
    for (const SsdDetection &d : detections) {
        PictureDetection p;
        p.score = d.score;
        // Decoded coordinates are fractions of the input: 0.25 of a 192-pixel width is input pixel
        // 48, which the matrix then takes to the picture. Boxes are not clipped to the picture
        // here, so callers must allow for parts outside it.
        const cv::Point2d topLeft = applyAffine(toPicture, {d.box.x * w, d.box.y * h});
        const cv::Point2d bottomRight = applyAffine(toPicture, {(d.box.x + d.box.width) * w, (d.box.y + d.box.height) * h});
        p.box = cv::Rect2d(topLeft, bottomRight);
        for (const cv::Point2f &k : d.keypoints)
            p.keypoints.push_back(applyAffine(toPicture, {k.x * w, k.y * h}));
        result.push_back(std::move(p));
    }
    return result;
}
