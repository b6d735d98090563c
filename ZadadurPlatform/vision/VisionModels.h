#pragma once
// Where the vision models live: resources/models/<file>, placed there by the build from the pinned npm
// packages. Every file is checked once per process against the SHA-256 compiled into the program, so
// a missing, truncated or altered model fails at start with an error naming it, not with odd results.
// Thread-safe.
#include <QString>
#include <QStringList>
#include <memory>

#include "vision/TfliteModel.h"

namespace VisionModels {

// Absolute path of a known model file, verified. Throws ModelLoadError naming the file when it is not
// one of the recorded models, is missing, or its content differs from the recorded hash.
QString path(const QString &fileName);

// The model in a known .tflite file (path(), then TfliteModel::load), shared: while any holder keeps it,
// every further load of the same file returns the same immutable model instead of a second copy of
// its weights. Throws ModelLoadError naming the file.
std::shared_ptr<const TfliteModel> load(const QString &fileName);

// Checks `filePath` against the hash recorded for `fileName` (no caching). Throws ModelLoadError.
void verify(const QString &filePath, const QString &fileName);

// Verifies every recorded file (path() of each), so that a broken installation is reported when the
// program starts rather than when a detector is first built. Throws ModelLoadError naming the file.
void verifyAll();

// The recorded file names.
QStringList knownFiles();

} // namespace VisionModels
