// The recorded hashes: the build's models verify, and a missing, altered or unknown file is refused
// with an error that names it.
#include "system/ResourceLocator.h"
#include "vision/VisionModels.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Checks that model files are found, verified and loaded by name. errorOf turns the outcome of
// VisionModels::path into text: empty when the call succeeds, the exception's message on a
// ModelLoadError, so that tests can search it for words. The first two tests use the resources the
// process starts with; the last one points ZADADUR_RESOURCES_DIR at a temporary directory with a
// single model in it. That variable is shared by the whole process, so it is put back at the end
// of the test.
std::string errorOf(const QString &fileName)
{
    try {
        VisionModels::path(fileName);
        return {};
    } catch (const ModelLoadError &error) {
        return error.what();
    }
}

TEST(VisionModelsTest, EveryRecordedModelIsInPlaceAndVerifies)
{
    const QStringList files = VisionModels::knownFiles();
    // A lower bound, not the full list: knownFiles() may hold more names, and the loop after this
    // one resolves whatever it returns.
    for (const char *needed : {"pose_landmark_lite.tflite", "pose_landmark_full.tflite", "pose_landmark_heavy.tflite",
                               "pose_detection.tflite", "hand_landmark_lite.tflite", "hand_landmark_full.tflite",
                               "palm_detection_lite.tflite", "palm_detection_full.tflite", "handedness.txt",
                               "face_detection_short_range.tflite", "face_detection_full_range.tflite",
                               "face_landmark.tflite",
                               "geometry_pipeline_metadata_landmarks.binarypb"})
        EXPECT_TRUE(files.contains(QString::fromLatin1(needed))) << needed;
    for (const QString &file : files) {
        const QString path = VisionModels::path(file);
        EXPECT_TRUE(QFile::exists(path)) << path.toStdString();
        EXPECT_EQ(path, ResourceLocator::resourcePath(QStringLiteral("models/") + file));
    }
    EXPECT_NO_THROW(VisionModels::verifyAll());
}

TEST(VisionModelsTest, LoadedModelsAreSharedWhileHeld)
{
    auto first = VisionModels::load(QStringLiteral("face_detection_short_range.tflite"));
    auto second = VisionModels::load(QStringLiteral("face_detection_short_range.tflite"));
    // Compares the handles, so equal means one shared model object and not two models with the
    // same content.
    EXPECT_EQ(first, second);
    EXPECT_NE(first, VisionModels::load(QStringLiteral("face_landmark.tflite")));
    // With both handles dropped, the next load can't rely on this test keeping the model alive and
    // must still give a usable one.
    first.reset();
    second.reset();
    auto again = VisionModels::load(QStringLiteral("face_detection_short_range.tflite"));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->inputs()[0].shape, (std::vector<int>{1, 128, 128, 3}));
    // A recorded file that path() accepts, as the test above shows, but that can't be loaded as a
    // model.
    EXPECT_THROW(VisionModels::load(QStringLiteral("handedness.txt")), ModelLoadError);
}

TEST(VisionModelsTest, AlteredMissingAndUnknownFilesAreRefusedByName)
{
    QTemporaryDir resources;
    ASSERT_TRUE(resources.isValid());
    ASSERT_TRUE(QDir(resources.path()).mkpath(QStringLiteral("models")));
    // Resolved before the environment variable changes; afterwards the same call would lead into
    // the temporary directory.
    const QString original = ResourceLocator::resourcePath(QStringLiteral("models/face_detection_short_range.tflite"));
    const QString copy = resources.filePath(QStringLiteral("models/face_detection_short_range.tflite"));
    ASSERT_TRUE(QFile::copy(original, copy));
    {
        QFile file(copy);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // Flips the lowest bit of one byte, which leaves the file size unchanged. getChar moves
        // the position on to 1001, hence the second seek. The block closes the file so that the
        // change is written before it is read.
        file.seek(1000);
        char byte = 0;
        file.getChar(&byte);
        file.seek(1000);
        file.putChar(char(byte ^ 1));
    }
    const QByteArray previous = qgetenv("ZADADUR_RESOURCES_DIR");
    qputenv("ZADADUR_RESOURCES_DIR", resources.path().toLocal8Bit());

    const std::string altered = errorOf(QStringLiteral("face_detection_short_range.tflite"));
    EXPECT_NE(altered.find("face_detection_short_range.tflite"), std::string::npos) << altered;
    EXPECT_NE(altered.find("altered"), std::string::npos) << altered;

    try {
        VisionModels::verifyAll();
        ADD_FAILURE() << "a broken set of models verified";
    } catch (const ModelLoadError &error) {
        // One model is altered and the others are absent, so the message may name either kind;
        // only the extension is checked.
        EXPECT_NE(std::string(error.what()).find(".tflite"), std::string::npos) << error.what();
    }

    const std::string missing = errorOf(QStringLiteral("face_landmark.tflite"));
    EXPECT_NE(missing.find("face_landmark.tflite"), std::string::npos) << missing;
    EXPECT_NE(missing.find("missing"), std::string::npos) << missing;

    for (const char *unknown : {"other.tflite", "../models/face_landmark.tflite", ""}) {
        const std::string error = errorOf(QString::fromLatin1(unknown));
        EXPECT_NE(error.find("not a known vision model"), std::string::npos) << unknown << ": " << error;
    }

    // Restored to the original bytes, the same file verifies.
    QFile::remove(copy);
    // QFile::copy doesn't overwrite an existing file, so the altered copy had to be removed first.
    ASSERT_TRUE(QFile::copy(original, copy));
    EXPECT_EQ(errorOf(QStringLiteral("face_detection_short_range.tflite")), "");

    if (previous.isEmpty())
        qunsetenv("ZADADUR_RESOURCES_DIR");
    else
        qputenv("ZADADUR_RESOURCES_DIR", previous);
}

} // namespace
