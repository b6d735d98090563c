// Dates from templates: the locale orders and words the fields and picks its clock, the zone decides
// the day, and the stored language chooses the locale.
#include "localization/DateTemplateFormat.h"
#include "StoredLanguage.h"
#include "localization/LocalizationManager.h"
#include "system/StandardSettings.h"
#include "TestTime.h"

#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <thread>

using namespace Qt::StringLiterals;

namespace {

// Tuesday 5 March 2024, 14:07 in Berlin (13:07 UTC).
const QDateTime kMoment(QDate(2024, 3, 5), QTime(14, 7), kBerlin);

// The template states which fields are wanted, not their order or punctuation; those come from the
// locale, so one template has a different expected text in each row.
struct TemplateRow {
    const char *locale;
    QString dateTemplate;
    QString expected;
};

TEST(DateTemplateFormat, TheLocaleOrdersTheFieldsAndPicksItsClock)
{
    const TemplateRow rows[] = {
        {"en_US", DateTemplate::monthDay, u"Mar 5"_s},
        {"zh_CN", DateTemplate::monthDay, u"3月5日"_s},
        {"de_DE", DateTemplate::monthDay, u"5. März"_s},
        // ICU writes a narrow no-break space before the AM/PM marker.
        {"en_US", DateTemplate::monthDayHourMinute, u"Mar 5, 2:07\u202FPM"_s},
        {"de_DE", DateTemplate::monthDayHourMinute, u"5. März, 14:07"_s},
        {"zh_CN", DateTemplate::monthDayHourMinute, u"3月5日 14:07"_s},
    };
    for (const TemplateRow &row : rows) {
        // The trace adds locale and template to a failure, since the rows share one assertion.
        SCOPED_TRACE(std::string(row.locale) + " " + row.dateTemplate.toStdString());
        EXPECT_EQ(formatDateFromTemplate(kMoment, row.dateTemplate, QLocale(QString::fromLatin1(row.locale)), kBerlin),
                  row.expected);
    }
    // These checks look at the pattern before any date is filled in. In ICU patterns "a" stands
    // for the AM/PM marker and "HH" for two-digit hours from 00 to 23.
    EXPECT_EQ(datePatternFromTemplate(DateTemplate::monthDay, QLocale(u"en_US"_s)), u"MMM d"_s);
    EXPECT_TRUE(datePatternFromTemplate(DateTemplate::monthDayHourMinute, QLocale(u"en_US"_s)).contains(u'a'))
        << "12 hours with a marker";
    EXPECT_TRUE(datePatternFromTemplate(DateTemplate::monthDayHourMinute, QLocale(u"de_DE"_s)).contains(u"HH"_s))
        << "24 hours";
}

TEST(DateTemplateFormat, TheZoneDecidesTheDay)
{
    const QLocale english(u"en_US"_s);
    // The moment is 13:07 UTC. Auckland is 13 hours ahead in early March, so it is 02:07 on the
    // 6th there. The bare offset of 11 hours used next gives 00:07 on the 6th, which a 12-hour
    // clock shows as 12:07.
    EXPECT_EQ(formatDateFromTemplate(kMoment, DateTemplate::monthDay, english, QTimeZone("Pacific/Auckland")),
              u"Mar 6"_s);
    // A zone ICU cannot name is shown at its offset.
    EXPECT_EQ(formatDateFromTemplate(kMoment, DateTemplate::monthDayHourMinute, english, QTimeZone(11 * 3600)),
              u"Mar 6, 12:07\u202FAM"_s);
    // The order counts: this call follows the one with the bare offset, so a formatter still set
    // to that offset would show the wrong day.
    EXPECT_EQ(formatDateFromTemplate(kMoment, DateTemplate::monthDayHourMinute, english, kBerlin),
              u"Mar 5, 2:07\u202FPM"_s)
        << "a named zone again after an unnamed one";
    // An invalid date gives an empty text, not an error or a placeholder.
    EXPECT_EQ(formatDateFromTemplate(QDateTime(), DateTemplate::monthDay, english, kBerlin), QString());
}

TEST(DateTemplateFormat, TheStoredLanguageChoosesTheLocale)
{
    storeLanguage(u"de"_s);
    EXPECT_EQ(localizedDateFromTemplate(kMoment, DateTemplate::monthDay, kBerlin), u"5. März"_s);
    storeLanguage(u"zh-Hans"_s);
    EXPECT_EQ(localizedDateFromTemplate(kMoment, DateTemplate::monthDay, kBerlin), u"3月5日"_s);
    // Japanese writes month and day with the same characters as Chinese, so the expected text does
    // not change.
    storeLanguage(u"ja"_s);
    EXPECT_EQ(localizedDateFromTemplate(kMoment, DateTemplate::monthDay, kBerlin), u"3月5日"_s);
    // The settings are shared, so a stored language left behind could reach later tests.
    TestEnvironment::clearSettings();
}

// The locale is kept between calls; every way of changing the language still reaches the next call.
TEST(DateTemplateFormat, AKeptLocaleFollowsEveryLanguageChange)
{
    // The preference is written and synced before standardSettingsChanged() is called, so that
    // whatever reacts to the call can read the new value.
    const auto prefer = [](const QString &tag) {
        auto defaults = openStandardSettings();
        defaults->setValue(u"AppleLanguages"_s, QStringList{tag});
        defaults->sync();
        standardSettingsChanged();
    };
    const auto monthDay = [] { return localizedDateFromTemplate(kMoment, DateTemplate::monthDay, kBerlin); };
    LocalizationManager::shared().setLanguage(AppLanguage::german);
    EXPECT_EQ(monthDay(), u"5. März"_s);
    // A repeat without any change in between takes the path where the locale is already known.
    EXPECT_EQ(monthDay(), u"5. März"_s) << "kept";
    LocalizationManager::shared().setLanguage(AppLanguage::english);
    EXPECT_EQ(monthDay(), u"Mar 5"_s) << "through the language setting";
    // This has to come before prefer(): a language chosen in the app would hide the system
    // preference, and switching to system removes the AppleLanguages key that prefer() writes.
    LocalizationManager::shared().setLanguage(AppLanguage::system);
    prefer(u"de"_s);
    EXPECT_EQ(monthDay(), u"5. März"_s) << "following the system";
    prefer(u"en"_s);
    EXPECT_EQ(monthDay(), u"Mar 5"_s) << "a new system preference";
    TestEnvironment::clearSettings();
}

// One formatter serves every thread; calls take turns.
TEST(DateTemplateFormat, ThreadsShareTheFormatters)
{
    std::vector<std::thread> threads;
    std::atomic<int> wrong = 0;
    for (int t = 0; t < 4; ++t) {
        // t is copied because the loop goes on changing it while the thread runs; the counter is
        // shared by reference and is atomic for that reason.
        threads.emplace_back([&, t] {
            // Even threads ask for Berlin and odd ones for Auckland, where the day differs. A zone
            // set by one thread in the middle of another's call would show up as the wrong day.
            const QTimeZone zone = t % 2 ? QTimeZone("Pacific/Auckland") : kBerlin;
            const QString expected = t % 2 ? u"Mar 6"_s : u"Mar 5"_s;
            for (int i = 0; i < 200; ++i) {
                if (formatDateFromTemplate(kMoment, DateTemplate::monthDay, QLocale(u"en_US"_s), zone) != expected)
                    ++wrong;
            }
        });
    }
    // Joining makes the total of 800 calls complete before it is read, and a std::thread destroyed
    // while still joinable would end the program.
    for (std::thread &thread : threads)
        thread.join();
    EXPECT_EQ(wrong, 0);
}

} // namespace
