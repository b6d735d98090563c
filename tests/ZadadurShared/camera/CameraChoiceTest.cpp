// Camera list names, the choice of a camera and the remembered camera.
#include "fakes/CameraTestSupport.h"
#include "TestEnvironment.h"
#include "fakes/TestVideo.h"
#include "camera/CameraDeviceInfo.h"
#include "camera/CameraPreferences.h"
#include "localization/LocalizationManager.h"
#include "system/StandardSettings.h"

#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <unordered_set>

using CameraTest::FakeCaptureDevice;

namespace {

// Checks how cameras are named, compared, listed and chosen. camera() wraps a FakeCaptureDevice in
// a CameraDeviceInfo, so the naming and choice tests need no hardware. The remembered camera id is
// kept in the standard settings store, which tests share, so the CameraChoice fixture clears it
// before and after each test. The discovery tests call getAllVideoDevices and so also meet the
// real cameras of the machine; they compare against a baseline or skip instead of expecting a
// fixed list.
CameraDeviceInfo camera(const QString &id, CaptureDeviceType type, CaptureDevicePosition position = CaptureDevicePosition::unspecified,
                        const QString &name = QStringLiteral("Some Camera"))
{
    return CameraDeviceInfo(std::make_shared<FakeCaptureDevice>(id, name, type, position));
}

// One row of the naming table: the system's name and the device type go in, displayName is
// expected out. The label becomes part of the test's name, so it must be unique and made of
// letters, digits or underscores.
struct NameCase
{
    const char *label;
    QString localizedName;
    CaptureDeviceType type;
    QString displayName;
};

// GoogleTest finds this by argument-dependent lookup and prints the label for a failing row
// instead of the raw bytes of the struct.
void PrintTo(const NameCase &c, std::ostream *out)
{
    *out << c.label;
}

class CameraNameRules : public testing::TestWithParam<NameCase>
{
};

TEST_P(CameraNameRules, GiveTheDisplayName)
{
    const NameCase &c = GetParam();
    const CameraDeviceInfo info(std::make_shared<FakeCaptureDevice>(QStringLiteral("id"), c.localizedName, c.type));
    EXPECT_EQ(info.name, c.displayName);
}

const auto builtIn = CaptureDeviceType::builtInWideAngleCamera;
const auto external = CaptureDeviceType::externalCamera;

// The rows depend on the order of the rules. "FaceTime iSight" matches two of them and FaceTime
// wins. "Integrated Camera" keeps its name, but "usb camera" has neither "USB" nor "Camera" in
// that case and gets the name for its type; so does "HD Pro Webcam C920". The table sets no
// language and expects the Chinese texts, so a language left over from another test would break
// it.
INSTANTIATE_TEST_SUITE_P(
    Table, CameraNameRules,
    testing::Values(
        NameCase{"FaceTimeWinsOverCamera", QStringLiteral("FaceTime HD Camera"), builtIn, QStringLiteral("FaceTime 摄像头")},
        NameCase{"ISight", QStringLiteral("Built-in iSight"), external, QStringLiteral("iSight 摄像头")},
        NameCase{"FaceTimeBeforeISight", QStringLiteral("FaceTime iSight"), builtIn, QStringLiteral("FaceTime 摄像头")},
        NameCase{"UsbKeepsItsName", QStringLiteral("USB2.0 HD UVC WebCam"), external, QStringLiteral("USB2.0 HD UVC WebCam")},
        NameCase{"CameraKeepsItsName", QStringLiteral("Integrated Camera"), builtIn, QStringLiteral("Integrated Camera")},
        NameCase{"CaseMatters", QStringLiteral("usb camera"), external, QStringLiteral("外置摄像头")},
        NameCase{"PlainBuiltIn", QStringLiteral("Sensor 0"), builtIn, QStringLiteral("内置摄像头")},
        NameCase{"PlainExternal", QStringLiteral("HD Pro Webcam C920"), external, QStringLiteral("外置摄像头")}),
    [](const testing::TestParamInfo<NameCase> &info) { return info.param.label; });

TEST(CameraNames, OurOwnNamesFollowTheChosenLanguage)
{
    // The guard clears the settings on leaving the test, so the English choice below doesn't reach
    // tests that expect Chinese names.
    const auto restore = qScopeGuard([] { TestEnvironment::clearSettings(); });
    LocalizationManager::shared().setLanguage(AppLanguage::english);
    const auto name = [](const QString &system, CaptureDeviceType type) {
        // A new info is built on each call, after the language was set, because name is a stored
        // member and not a text looked up when read.
        return CameraDeviceInfo(std::make_shared<FakeCaptureDevice>(QStringLiteral("id"), system, type)).name;
    };
    EXPECT_EQ(name(QStringLiteral("Sensor 0"), builtIn), QStringLiteral("Built-in camera"));
    EXPECT_EQ(name(QStringLiteral("HD Pro Webcam C920"), external), QStringLiteral("External camera"));
    EXPECT_EQ(name(QStringLiteral("FaceTime HD Camera"), builtIn), QStringLiteral("FaceTime camera"));
    // A name kept from the system isn't translated, unlike the three above.
    EXPECT_EQ(name(QStringLiteral("USB2.0 HD UVC WebCam"), external), QStringLiteral("USB2.0 HD UVC WebCam"));
}

TEST(CameraDeviceInfo, RecordsTheDeviceAndComparesByIdAlone)
{
    auto device = std::make_shared<FakeCaptureDevice>(QStringLiteral("usb-1"), QStringLiteral("Cam A"), external,
                                                      CaptureDevicePosition::back);
    const CameraDeviceInfo info(device);
    EXPECT_EQ(info.id, QStringLiteral("usb-1"));
    EXPECT_TRUE(info.isExternal);
    EXPECT_EQ(info.position, CaptureDevicePosition::back);
    EXPECT_EQ(info.device, device);

    // The copy differs in name and device but keeps the id. Equality and both hashes must agree on
    // that, or hashed containers would hold the same camera twice.
    CameraDeviceInfo renamed = info;
    renamed.name = QStringLiteral("other name");
    renamed.device = nullptr;
    EXPECT_EQ(info, renamed);
    EXPECT_EQ(std::hash<CameraDeviceInfo>()(info), std::hash<CameraDeviceInfo>()(renamed));
    EXPECT_EQ(qHash(info), qHash(renamed));
    EXPECT_NE(info, camera(QStringLiteral("usb-2"), external));

    // Three infos go in, but info and renamed share the id "usb-1", so two remain.
    std::unordered_set<CameraDeviceInfo> set{info, renamed, camera(QStringLiteral("usb-2"), external)};
    EXPECT_EQ(set.size(), 2u);
}

class CameraChoice : public testing::Test
{
protected:
    void SetUp() override { TestEnvironment::clearSettings(); }
    void TearDown() override { TestEnvironment::clearSettings(); }

    // Two built-in cameras that differ in position and two external ones: each fallback step has a
    // candidate, and the order inside a group can be seen.
    const CameraDeviceInfo frontBuiltIn = camera(QStringLiteral("front"), builtIn, CaptureDevicePosition::front);
    const CameraDeviceInfo backBuiltIn = camera(QStringLiteral("back"), builtIn, CaptureDevicePosition::back);
    const CameraDeviceInfo usbOne = camera(QStringLiteral("usb-1"), external);
    const CameraDeviceInfo usbTwo = camera(QStringLiteral("usb-2"), external);
};

TEST_F(CameraChoice, FallsBackFromExternalToFrontToFirstToNone)
{
    // The back camera is listed first on purpose, so taking the first entry would fail here. Of
    // the two external cameras the one listed earlier wins.
    EXPECT_EQ(resolvePreferredOrBestCamera({backBuiltIn, frontBuiltIn, usbOne, usbTwo}), usbOne);
    EXPECT_EQ(resolvePreferredOrBestCamera({backBuiltIn, frontBuiltIn}), frontBuiltIn);
    EXPECT_EQ(resolvePreferredOrBestCamera({backBuiltIn}), backBuiltIn);
    EXPECT_EQ(resolvePreferredOrBestCamera({}), std::nullopt);
}

TEST_F(CameraChoice, RememberedCameraWinsWhileConnectedAndStaysStoredWhenGone)
{
    CameraPreferences::setPreferredUniqueID(QStringLiteral("front"));
    // Without the stored id the external camera would win this list, so the result shows that the
    // preference is looked at first.
    EXPECT_EQ(resolvePreferredOrBestCamera({usbOne, frontBuiltIn}), frontBuiltIn);

    // Unplugged: the fallbacks apply and the remembered value stays for its return.
    EXPECT_EQ(resolvePreferredOrBestCamera({backBuiltIn, usbTwo}), usbTwo);
    // Choosing a camera reads the preference without clearing it, which is why the next call finds
    // the front camera again.
    EXPECT_EQ(CameraPreferences::preferredUniqueID(), QStringLiteral("front"));
    EXPECT_EQ(resolvePreferredOrBestCamera({backBuiltIn, usbTwo, frontBuiltIn}), frontBuiltIn);
}

TEST_F(CameraChoice, PickCameraWorksOverAnyElementType)
{
    // A type unrelated to CameraDeviceInfo. pickCamera learns about its elements only through the
    // three functions passed in: identifier, external or not, facing the user or not.
    struct Entry
    {
        QString key;
        bool usb;
        bool facesUser;
    };
    const QList<Entry> entries{{QStringLiteral("a"), false, false}, {QStringLiteral("b"), false, true}, {QStringLiteral("c"), true, false}};
    // Reduces the result to a key, or "none" for an empty optional, so that each expectation is a
    // plain text comparison.
    auto pick = [&](const QList<Entry> &list, std::optional<QString> preferred) {
        const auto picked = pickCamera<Entry>(
            list, preferred, [](const Entry &e) { return e.key; }, [](const Entry &e) { return e.usb; },
            [](const Entry &e) { return e.facesUser; });
        return picked ? picked->key : QStringLiteral("none");
    };
    EXPECT_EQ(pick(entries, QStringLiteral("a")), QStringLiteral("a"));
    // An id that isn't in the list acts like no preference: both calls give "c", the external
    // entry, although it comes last.
    EXPECT_EQ(pick(entries, QStringLiteral("missing")), QStringLiteral("c"));
    EXPECT_EQ(pick(entries, std::nullopt), QStringLiteral("c"));
    // mid(0, 2) leaves "a" and "b". Neither is external, so the one facing the user wins over the
    // first.
    EXPECT_EQ(pick(entries.mid(0, 2), std::nullopt), QStringLiteral("b"));
    EXPECT_EQ(pick({}, QStringLiteral("a")), QStringLiteral("none"));
}

TEST_F(CameraChoice, PreferencesStoreTextAndRemoveTheKeyForNone)
{
    EXPECT_EQ(CameraPreferences::preferredUniqueID(), std::nullopt);
    CameraPreferences::setPreferredUniqueID(QStringLiteral("usb-046d_Webcam_C920_ABC-video-index0"));
    // Reads the raw store to pin the key and the text form. Changing either would lose the choices
    // users have already saved.
    EXPECT_EQ(openStandardSettings()->value(QStringLiteral("preferredCameraUniqueID")).toString(),
              QStringLiteral("usb-046d_Webcam_C920_ABC-video-index0"));
    EXPECT_EQ(CameraPreferences::preferredUniqueID(), QStringLiteral("usb-046d_Webcam_C920_ABC-video-index0"));

    CameraPreferences::setPreferredUniqueID(std::nullopt);
    // Setting none removes the key; a blank value left behind would still count as contained.
    EXPECT_FALSE(openStandardSettings()->contains(QStringLiteral("preferredCameraUniqueID")));
    EXPECT_EQ(CameraPreferences::preferredUniqueID(), std::nullopt);
}

TEST_F(CameraChoice, PreferencesReadAGivenStoreAndIgnoreValuesThatAreNotText)
{
    QTemporaryDir dir;
    QSettings store(dir.filePath(QStringLiteral("other.ini")), QSettings::IniFormat);
    CameraPreferences::setPreferredUniqueID(QStringLiteral("cam"), store);
    EXPECT_EQ(CameraPreferences::preferredUniqueID(store), QStringLiteral("cam"));
    EXPECT_EQ(CameraPreferences::preferredUniqueID(), std::nullopt); // the standard store is untouched

    // A list under the same key is not text, so it reads as no preference instead of being turned
    // into some id.
    store.setValue(QStringLiteral("preferredCameraUniqueID"), QStringList{QStringLiteral("a"), QStringLiteral("b")});
    EXPECT_EQ(CameraPreferences::preferredUniqueID(store), std::nullopt);
}

TEST(CameraDiscovery, ListsTheFileCameraAfterRealCamerasAndChoosesIt)
{
    QTemporaryDir dir;
    const QString path = TestVideo::write(dir.filePath(QStringLiteral("clip.avi")), 64, 48, 24, 4);
    ASSERT_FALSE(path.isEmpty());
    // The baseline is taken inside a lambda so that its environment object is gone before the one
    // for the clip is made.
    const QList<CameraDeviceInfo> withoutFile = [] {
        CameraTest::CameraFileEnvironment none{QString()};
        return getAllVideoDevices();
    }();

    CameraTest::CameraFileEnvironment environment(path);
    const QList<CameraDeviceInfo> cameras = getAllVideoDevices();
    // Compared with the baseline and not with 1, because real cameras may be listed as well.
    ASSERT_EQ(cameras.size(), withoutFile.size() + 1);
    const auto fileCamera = std::find_if(cameras.begin(), cameras.end(), [&](const CameraDeviceInfo &c) {
        return c.id == QStringLiteral("file:") + QFileInfo(path).absoluteFilePath();
    });
    ASSERT_NE(fileCamera, cameras.end());
    EXPECT_EQ(fileCamera->name, QStringLiteral("File Camera (clip.avi)"));
    EXPECT_FALSE(fileCamera->isExternal);
    // With real cameras present the best choice depends on the hardware, so it is checked only
    // when the file camera stands alone.
    if (withoutFile.isEmpty()) {
        EXPECT_EQ(getBestAvailableCamera(), *fileCamera);
    }
}

TEST(CameraDiscovery, WithoutCamerasEveryChoiceIsNone)
{
    CameraTest::CameraFileEnvironment none{QString()};
    // The environment object governs the file camera only; real hardware can still be listed, and
    // then there is nothing to check.
    if (!getAllVideoDevices().isEmpty())
        GTEST_SKIP() << "this machine has a camera";
    EXPECT_EQ(getBestAvailableCamera(), std::nullopt);
    EXPECT_EQ(resolvePreferredOrBestCamera(getAllVideoDevices()), std::nullopt);
}

} // namespace
