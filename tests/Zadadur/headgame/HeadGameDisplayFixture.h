#pragma once
// What the head games' display tests under Xvfb start from: the user's settings cleared, Chinese texts,
// a folder for what a test writes, a face that can be played as the camera, and a harness whose
// screens are gone (and the camera and earbuds files forgotten) when the test ends.
#include "PortraitVideo.h"
#include "ProcessThreads.h"
#include "QmlTestHarness.h"
#include "TestData.h"
#include "TestEnvironment.h"

#include "camera/FileCaptureDevice.h"
#include "localization/LocalizationManager.h"
#include "motion/HeadphoneMotionManager.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <opencv2/imgcodecs.hpp>

#include <memory>

class HeadGameDisplayFixture : public testing::Test
{
protected:
    void SetUp() override
    {
        TestEnvironment::clearSettings();
        LocalizationManager::shared().setLanguage(AppLanguage::simplifiedChinese);
    }
    void TearDown() override
    {
        harness.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The screens' file camera reads from this test's folder until its thread has ended.
        EXPECT_TRUE(QTest::qWaitFor([] { return threadsNamed(FileCaptureDevice::threadName) == 0; }, 20000));
        qunsetenv(FileCaptureDevice::environmentVariable);
        qunsetenv(headphoneMotionFileVariable);
    }

    void playFaceAsCamera()
    {
        ASSERT_TRUE(TestData::exists("messi5.jpg")) << TestData::missingMessage("messi5.jpg").toStdString();
        const cv::Mat picture = cv::imread(TestData::path("messi5.jpg").toStdString(), cv::IMREAD_COLOR);
        const QString video = writePortraitVideo(dir.filePath("messi.avi"), picture);
        ASSERT_FALSE(video.isEmpty());
        qputenv(FileCaptureDevice::environmentVariable, video.toLocal8Bit());
    }

    QTemporaryDir dir;
    std::unique_ptr<QmlTestHarness> harness;
};
