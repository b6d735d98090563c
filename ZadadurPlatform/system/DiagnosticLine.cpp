#include "system/DiagnosticLine.h"

#include <cstdio>

void printDiagnosticLine(const QString &line)
{
    const QByteArray bytes = line.toUtf8() + '\n';
    // stdio locks the stream for the one call, which keeps the line in one piece.
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
    std::fflush(stdout);
}
