#pragma once
// Test images and videos that no one here made, fetched from Debian packages by scripts/setup
// (scripts/setup.d/testdata.sh) into ZADADUR_TESTDATA_DIR, by default ~/.cache/zadadur-testdata:
//   messi5.jpg, basketball1.png, vtest.avi (OpenCV's samples, package opencv-doc)
//   astronaut.png                          (scikit-image's portrait, package python3-skimage)
// The folder is fixed when the build is configured, since every test runs with its own empty HOME.
#include <QDir>
#include <QFile>
#include <QString>

namespace TestData {

inline QString directory()
{
    return QStringLiteral(ZADADUR_TESTDATA_DIR);
}

// Absolute path of a test file; check it with exists() and fail with its message when missing.
inline QString path(const QString &fileName)
{
    return QDir(directory()).absoluteFilePath(fileName);
}

inline bool exists(const QString &fileName)
{
    return QFile::exists(path(fileName));
}

inline QString missingMessage(const QString &fileName)
{
    return QStringLiteral("test data %1 is missing: run scripts/setup").arg(path(fileName));
}

} // namespace TestData
