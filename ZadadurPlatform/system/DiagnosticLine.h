#pragma once
// Diagnostic console lines ("[VideoCapture] …", "[Camera] …"): one line on standard output, written
// whole and flushed at once so that lines of different threads never interleave. Safe from any thread.
#include <QString>

void printDiagnosticLine(const QString &line);
