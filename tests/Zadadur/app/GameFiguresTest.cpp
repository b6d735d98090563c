// The games' figures shown on their own (status bars, HUDs, end-screen results) are written as the texts
// around them write numbers: in the number format of the language the texts are shown in.
#include "StoredLanguage.h"
#include "TestEnvironment.h"
#include "localization/Localized.h"
#include "marathon/MarathonRunnerGameViewModel.h"
#include "starship/StarshipScreenRules.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

struct FigureCase
{
    const char *figure;
    std::function<QString()> text;
    // In English, German, French and Russian.
    const char *expected[4];
};

const char *const languages[] = {"en", "de", "fr", "ru"};

TEST(GameFigures, FollowTheNumberFormatOfTheLanguage)
{
    const FigureCase cases[] = {
        {"Starship status bar, mileage", [] { return starshipHudMetrics(127400, 3, 50, 2, 90)[0].value; },
         {"127.4", "127,4", "127,4", "127,4"}},
        {"Starship status bar, fuel", [] { return starshipHudMetrics(0, 3, 50, 2, 90)[3].value; }, {"50", "50", "50", "50"}},
        {"runner HUD, speed", [] { return MarathonRunnerGameViewModel::speedValueText(2.46); },
         {"2.5", "2,5", "2,5", "2,5"}},
        {"runner HUD and end screen, distance", [] { return MarathonRunnerGameViewModel::distanceValueText(42195.4); },
         {"42195", "42195", "42195", "42195"}},
    };
    TestEnvironment::clearSettings();
    for (size_t language = 0; language < std::size(languages); ++language) {
        storeLanguage(QString::fromLatin1(languages[language]));
        for (const FigureCase &c : cases)
            EXPECT_EQ(c.text(), QString::fromUtf8(c.expected[language])) << c.figure << " in " << languages[language];
    }
    TestEnvironment::clearSettings();
}

// Starship's status bar and its end screen write the distance flown alike.
TEST(GameFigures, TheStatusBarWritesTheDistanceAsTheEndScreenDoes)
{
    TestEnvironment::clearSettings();
    for (const char *language : languages) {
        storeLanguage(QString::fromLatin1(language));
        const QString endScreen = localizedFormat(QStringLiteral("里程：%.1f 公里"), 182.2);
        EXPECT_TRUE(endScreen.contains(starshipHudMetrics(182200, 0, 0, 0, 0)[0].value))
            << language << ": " << endScreen.toStdString();
    }
    TestEnvironment::clearSettings();
}

} // namespace
