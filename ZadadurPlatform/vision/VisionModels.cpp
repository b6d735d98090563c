/*
 * Admits only model files whose SHA-256 matches a table compiled into the program, and shares the
 * parsed models. A request to load first goes through path, which checks the name, finds the file
 * and hashes it unless it already passed, and then looks for a live model before reading one. Each
 * of the two containers has its own mutex, and the code here never holds both at once.
 */
#include "vision/VisionModels.h"

#include "system/ResourceLocator.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <mutex>
#include <map>
#include <set>
#include <utility>

namespace VisionModels {

namespace {

struct RecordedHash
{
    const char *file;
    const char *sha256;
};

// Generated from models.sha256 at configure time.
constexpr RecordedHash recordedHashes[] = {
#include "VisionModelHashes.inc"
};

// The match is exact, including case; null means the name is not recorded.
const char *recordedHash(const QString &fileName)
{
    for (const RecordedHash &entry : recordedHashes) {
        if (fileName == QLatin1String(entry.file))
            return entry.sha256;
    }
    return nullptr;
}

std::mutex verifiedMutex;
std::set<QString> verifiedPaths;

std::mutex loadedMutex;
// Weak pointers, so the cache itself keeps no model in memory.
std::map<QString, std::weak_ptr<const TfliteModel>> loadedModels;

} // namespace

void verify(const QString &filePath, const QString &fileName)
{
    const char *expected = recordedHash(fileName);
    if (!expected)
        throw ModelLoadError(QStringLiteral("%1 is not a known vision model").arg(fileName).toStdString());
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        throw ModelLoadError(QStringLiteral("vision model %1 is missing (%2)").arg(fileName, filePath).toStdString());
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        throw ModelLoadError(QStringLiteral("vision model %1 cannot be read (%2)").arg(fileName, filePath).toStdString());
    // toHex gives lower-case digits, so the recorded hashes must be in lower case too.
    if (hash.result().toHex() != QByteArray(expected))
        throw ModelLoadError(
            QStringLiteral("vision model %1 is damaged or altered: its SHA-256 differs from the recorded one (%2)")
                .arg(fileName, filePath)
                .toStdString());
}

QString path(const QString &fileName)
{
    // A name with a folder in it could reach outside the models folder.
    if (fileName.isEmpty() || fileName.contains(u'/') || fileName.contains(u'\\') || !recordedHash(fileName))
        throw ModelLoadError(QStringLiteral("%1 is not a known vision model").arg(fileName).toStdString());
    const QString filePath = ResourceLocator::resourcePath(QStringLiteral("models/") + fileName);
    {
        std::lock_guard lock(verifiedMutex);
        if (verifiedPaths.count(filePath))
            return filePath;
    }
    // Runs without the lock, so a slow read does not hold up other callers. Two threads may both
    // hash a file on first use; the second insert then changes nothing.
    verify(filePath, fileName);
    std::lock_guard lock(verifiedMutex);
    // Reached only when verify did not throw, so a file that failed is checked again on the next
    // call.
    verifiedPaths.insert(filePath);
    return filePath;
}

std::shared_ptr<const TfliteModel> load(const QString &fileName)
{
    const QString filePath = path(fileName);
    // Held while reading, so that two threads asking at once read the file once.
    std::lock_guard lock(loadedMutex);
    // Null both for a new entry, which operator[] creates empty, and for a model that its last
    // holder released; either way the file is read again.
    if (auto model = loadedModels[filePath].lock())
        return model;
    auto model = TfliteModel::load(filePath);
    loadedModels[filePath] = model;
    return model;
}

void verifyAll()
{
    // The first file that fails ends the loop with its exception.
    for (const RecordedHash &entry : recordedHashes)
        path(QString::fromLatin1(entry.file));
}

QStringList knownFiles()
{
    QStringList files;
    for (const RecordedHash &entry : recordedHashes)
        files << QString::fromLatin1(entry.file);
    return files;
}

} // namespace VisionModels
