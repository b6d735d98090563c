// Text lookup speed: 10,000 localized() calls over a few keys of the shell's table (some found, one
// missing), with a language chosen in the settings and with the system's language, as screens call it
// per frame and per list row. The settings live in a temporary folder; the tables are the built ones
// beside the program.
//
// Usage: localization_benchmark [rounds]
#include "BenchReport.h"

#include "localization/LocalizationManager.h"
#include "localization/Localized.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>

namespace {
using Clock = std::chrono::steady_clock;

constexpr int kLookups = 10'000;

const QString kKeys[] = {
    QStringLiteral("训练"),
    QStringLiteral("统计分析"),
    QStringLiteral("颈椎活动"),
    QStringLiteral("全身运动"),
    QStringLiteral("不在任何表中的文字"),
};

// Milliseconds per round of kLookups lookups.
std::vector<double> timeLookups(int rounds, qsizetype *characters)
{
    std::vector<double> times;
    for (int round = 0; round < rounds + 1; ++round) {
        const auto start = Clock::now();
        for (int i = 0; i < kLookups; ++i)
            *characters += localized(kKeys[i % std::size(kKeys)]).size();
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        if (round > 0) // the first round loads the tables
            times.push_back(ms);
    }
    return times;
}
} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir settingsFolder;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder.path());
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;

    qsizetype characters = 0;
    LocalizationManager::shared().setLanguage(AppLanguage::french);
    const QString chosenSample = localized(kKeys[0]);
    const std::vector<double> chosen = timeLookups(rounds, &characters);
    LocalizationManager::shared().setLanguage(AppLanguage::system);
    const std::vector<double> system = timeLookups(rounds, &characters);

    std::printf("%d lookups per round, %d rounds; \"%s\" in French is \"%s\" (%lld characters read)\n", kLookups,
                rounds, qPrintable(kKeys[0]), qPrintable(chosenSample), qint64(characters));
    bench::printReport({
        {"lookups", double(kLookups)},
        {"chosen_language_median_ms", bench::median(chosen)},
        {"chosen_language_p95_ms", bench::percentile(chosen, 0.95)},
        {"system_language_median_ms", bench::median(system)},
        {"system_language_p95_ms", bench::percentile(system, 0.95)},
    });
    return 0;
}
