#pragma once
// Delivers what the code under test posted to the main thread (postToMainThread, queued signals).
#include <QCoreApplication>

// Work that was posted may post more: each round delivers one more link of such a chain.
inline void drainPosted(int rounds = 1)
{
    for (int i = 0; i < rounds; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}
