/*
 * Checks how a language choice travels from the settings to the texts, numbers and dates shown.
 * The choice sits under "Zadadur.language" and is read as an AppLanguage, which picks a
 * translation folder and a locale. Tests change it through LocalizationManager, which also writes
 * "AppleLanguages" and announces the change, or store it directly with storeLanguage; the next
 * lookup must follow either way. The standard settings and one environment variable are shared by
 * the whole process, so the fixture prepares both before each test. Expected texts depend on the
 * tables in the test resource folder.
 */
#include "localization/AppLanguage.h"
#include "localization/DateTemplateFormat.h"
#include "StoredLanguage.h"
#include "localization/LocalizationManager.h"
#include "localization/Localized.h"
#include "system/StandardSettings.h"

#include "TestEnvironment.h"

#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class LocalizationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Lookups read the tables of the test resources through this variable, so it has to be set
        // before a test asks for its first text.
        qputenv("ZADADUR_RESOURCES_DIR", TEST_RESOURCES_DIR);
        TestEnvironment::clearSettings();
    }
    // Only the variable is undone here. Stored settings stay until the next SetUp clears them.
    void TearDown() override { qunsetenv("ZADADUR_RESOURCES_DIR"); }

    // The settings are opened again on each call, so a test sees what was stored and not a value
    // the manager holds.
    static QVariant storedValue(const QString &key) { return openStandardSettings()->value(key); }
};

struct LanguageRow {
    AppLanguage::Value value;
    const char *identifier;
    // Null for the system entry, whose name is itself translated and has its own test further
    // down.
    const char *displayName;
    // The system entry has no folder, and English uses "Base" instead of its identifier.
    const char *folder;
};

// The order is part of the expectation, as the test compares this table with allCases() index by
// index. A new language has to be added at the same position in both.
const LanguageRow kExpectedLanguages[] = {
    {AppLanguage::system, "system", nullptr, ""},
    {AppLanguage::english, "en", "English", "Base"},
    {AppLanguage::simplifiedChinese, "zh-Hans", "简体中文", "zh-Hans"},
    {AppLanguage::traditionalChinese, "zh-Hant", "繁體中文", "zh-Hant"},
    {AppLanguage::spanish, "es", "Español", "es"},
    {AppLanguage::french, "fr", "Français", "fr"},
    {AppLanguage::german, "de", "Deutsch", "de"},
    {AppLanguage::russian, "ru", "Русский", "ru"},
    {AppLanguage::portuguese, "pt", "Português", "pt"},
    {AppLanguage::japanese, "ja", "日本語", "ja"},
    {AppLanguage::korean, "ko", "한국어", "ko"},
    {AppLanguage::hindi, "hi", "हिन्दी", "hi"},
    {AppLanguage::arabic, "ar", "العربية", "ar"},
};

TEST_F(LocalizationTest, LanguagesAreListedInOrderWithTheirIdentifiersNamesAndFolders)
{
    const auto &all = AppLanguage::allCases();
    // Stopping on a different length keeps the loop from reading past the end of the table.
    ASSERT_EQ(all.size(), std::size(kExpectedLanguages));
    for (size_t i = 0; i < all.size(); ++i) {
        const LanguageRow &row = kExpectedLanguages[i];
        SCOPED_TRACE(row.identifier);
        EXPECT_EQ(all[i], row.value);
        EXPECT_EQ(all[i].id(), QString::fromUtf8(row.identifier));
        EXPECT_EQ(all[i].rawValue(), all[i].id());
        // The identifier must lead back to the same language, because it is the form kept in the
        // settings.
        EXPECT_EQ(AppLanguage::fromRawValue(QString::fromUtf8(row.identifier)), std::optional(all[i]));
        EXPECT_EQ(all[i].resourceFolderName(), QString::fromUtf8(row.folder));
        if (row.displayName) {
            EXPECT_EQ(all[i].displayName(), QString::fromUtf8(row.displayName));
        }
    }
}

TEST_F(LocalizationTest, RawValuesMatchExactly)
{
    // Matching ignores nothing: case, a leading space, a region or an underscore each make the
    // text unknown. The empty text is not read as system either.
    for (const char *text : {"EN", "En", "zh-hans", "ZH-HANS", "System", "", " en", "en-US", "zh_Hans"})
        EXPECT_FALSE(AppLanguage::fromRawValue(QString::fromUtf8(text)).has_value()) << text;
}

TEST_F(LocalizationTest, StoredLanguageFallsBackToSystem)
{
    QTemporaryDir dir;
    // A separate INI file keeps this test away from the standard settings; stored() works on
    // whichever settings it is given.
    QSettings defaults(dir.filePath("defaults.ini"), QSettings::IniFormat);
    EXPECT_EQ(AppLanguage::stored(defaults), AppLanguage::system);
    defaults.setValue("Zadadur.language", "EN");
    EXPECT_EQ(AppLanguage::stored(defaults), AppLanguage::system);
    // The value is a list although its one entry is a valid identifier. QVariant would turn such a
    // list into the text "en", so the stored type has to be looked at as well.
    defaults.setValue("Zadadur.language", QStringList{"en"});
    EXPECT_EQ(AppLanguage::stored(defaults), AppLanguage::system);
    defaults.setValue("Zadadur.language", "de");
    EXPECT_EQ(AppLanguage::stored(defaults), AppLanguage::german);
    defaults.setValue("Zadadur.language", "system");
    EXPECT_EQ(AppLanguage::stored(defaults), AppLanguage::system);
}

TEST_F(LocalizationTest, SettingTheLanguageStoresBothKeysAndAlwaysPublishes)
{
    LocalizationManager &manager = LocalizationManager::shared();
    int published = 0;
    AppLanguage seenWhenPublished;
    QString textWhenPublished;
    // The manager is shared and outlives this test while the lambda refers to local variables, so
    // the connection is cut at the end. A later language change would otherwise write to variables
    // that are gone.
    auto connection = QObject::connect(&manager, &LocalizationManager::languageChanged, [&] {
        ++published;
        seenWhenPublished = manager.language();
        textWhenPublished = localized("设置");
    });

    // Observers that look texts up while the change is published already get the new language.
    manager.setLanguage(AppLanguage::english);
    // The lookup ran inside the signal handler, which shows that the new language was in effect
    // before the signal went out.
    EXPECT_EQ(textWhenPublished, "Settings");

    manager.setLanguage(AppLanguage::french);
    // One signal for English and one for French.
    EXPECT_EQ(published, 2);
    EXPECT_EQ(seenWhenPublished, AppLanguage::french);
    EXPECT_EQ(storedValue("Zadadur.language").toString(), "fr");
    EXPECT_EQ(storedValue("AppleLanguages").toStringList(), QStringList{"fr"});
    EXPECT_EQ(manager.locale().name(), QLocale("fr").name());

    // The same value again still rewrites both keys and publishes.
    openStandardSettings()->remove("AppleLanguages");
    // The key was removed just before, so finding it again proves that setting the current
    // language is not skipped as a change of nothing.
    manager.setLanguage(AppLanguage::french);
    EXPECT_EQ(published, 3);
    EXPECT_EQ(storedValue("AppleLanguages").toStringList(), QStringList{"fr"});

    manager.setLanguage(AppLanguage::system);
    EXPECT_EQ(published, 4);
    EXPECT_EQ(storedValue("Zadadur.language").toString(), "system");
    // Following the system means having no preference of its own, so the key is removed and not
    // left with the last language.
    EXPECT_FALSE(openStandardSettings()->contains("AppleLanguages"));
    EXPECT_EQ(manager.locale(), mainLookupLocale());

    // An identifier that matches no language leaves the manager following the system.
    manager.setLanguageId("not-a-language");
    EXPECT_EQ(manager.language(), AppLanguage::system);
    QObject::disconnect(connection);
}

TEST_F(LocalizationTest, StartUpHandsTheStoredChoiceToAppleLanguages)
{
    QTemporaryDir dir;
    QSettings defaults(dir.filePath("defaults.ini"), QSettings::IniFormat);
    defaults.setValue("Zadadur.language", "ja");
    // This works on the settings passed in and hands the choice over as a list with one entry.
    LocalizationManager::applyStoredLanguagePreference(defaults);
    EXPECT_EQ(defaults.value("AppleLanguages").toStringList(), QStringList{"ja"});
    EXPECT_EQ(defaults.value("Zadadur.language").toString(), "ja");

    defaults.setValue("Zadadur.language", "bogus");
    LocalizationManager::applyStoredLanguagePreference(defaults);
    // An unknown choice counts as following the system, so the "ja" written a moment ago is taken
    // away. The stored text itself stays as it was.
    EXPECT_FALSE(defaults.contains("AppleLanguages"));
    EXPECT_EQ(defaults.value("Zadadur.language").toString(), "bogus");
}

TEST_F(LocalizationTest, LookupFollowsALanguageStoredBehindTheManager)
{
    storeLanguage("en");
    EXPECT_EQ(localized("设置"), "Settings");
    // A key without a translation comes back as it is, so the source text is what people see.
    EXPECT_EQ(localized("没有这个键"), "没有这个键");
    storeLanguage("zh-Hant");
    EXPECT_EQ(localized("设置"), "設定");
    // The zh-Hant folder has no entry for this key, and the source text is returned instead of
    // another language's translation.
    EXPECT_EQ(localized("跟随系统"), "跟随系统");
}

// A source text with two meanings: the plain key is one, a disambiguation names the other. The English
// folder holds the plain entry alone in an earlier table than the pair.
TEST_F(LocalizationTest, ADisambiguationFindsItsOwnEntryInAnyTable)
{
    storeLanguage("en");
    EXPECT_EQ(localized("打开"), "Open");
    EXPECT_EQ(localized("打开", "switch"), "Turn on");
    // An empty disambiguation is the same as none.
    EXPECT_EQ(localized("打开", ""), "Open");
    // Without an entry of its own the plain key's translation serves, as Qt's lookup gives it.
    EXPECT_EQ(localized("关闭", "switch"), "Close");
    EXPECT_EQ(localized("没有这个键", "switch"), "没有这个键");
    storeLanguage("ru");
    // The Russian lookup finds neither the pair nor the plain key, so the source text is shown.
    EXPECT_EQ(localized("打开", "switch"), "打开");
}

// The lookup keeps the stored language between calls; choosing another one is seen by the very next call.
TEST_F(LocalizationTest, TheNextLookupSeesTheChosenLanguage)
{
    LocalizationManager &manager = LocalizationManager::shared();
    manager.setLanguage(AppLanguage::english);
    EXPECT_EQ(localized("设置"), "Settings");
    // Nothing changed since the line above, so this lookup can use the language already kept.
    EXPECT_EQ(localized("设置"), "Settings");
    manager.setLanguageId("zh-Hant");
    EXPECT_EQ(localized("设置"), "設定");
    manager.setLanguage(AppLanguage::german);
    // The kept language also decides number formats: German writes a decimal comma.
    EXPECT_EQ(localizedFormat("%.1f", 2.5), "2,5");
    manager.setLanguage(AppLanguage::english);
    EXPECT_EQ(localizedFormat("%.1f", 2.5), "2.5");
    EXPECT_EQ(localized("设置"), "Settings");
    // Clearing the settings forgets the choice.
    TestEnvironment::clearSettings();
    // With no stored choice the lookup falls to the main bundle. Its language depends on the
    // system, so the test compares with that bundle and not with a fixed text.
    EXPECT_EQ(localized("设置"), LanguageBundle::main().localizedString("设置"));
}

TEST_F(LocalizationTest, EnglishUsesTheBaseFolder)
{
    EXPECT_TRUE(LanguageBundle::forLanguage(AppLanguage::english).folderPath().endsWith("/translations/Base"));
    EXPECT_TRUE(LanguageBundle::forLanguage(AppLanguage::system).isMain());
}

TEST_F(LocalizationTest, MissingLanguageFolderUsesTheMainLookup)
{
    storeLanguage("es");
    // Spanish is a known language, but the test resources have no folder for it. The bundle then
    // is the main one, so the choice leads to usable texts and not to an error.
    EXPECT_TRUE(LanguageBundle::forLanguage(AppLanguage::spanish).isMain());
    EXPECT_EQ(localized("设置"), LanguageBundle::main().localizedString("设置"));
}

TEST_F(LocalizationTest, SystemDisplayNameFollowsTheStoredLanguage)
{
    storeLanguage("en");
    EXPECT_EQ(AppLanguage(AppLanguage::system).displayName(), "Follow System");
    storeLanguage("zh-Hant");
    // This is the source text again, since the zh-Hant table lacks the entry. The name of German
    // in the next line is fixed and does not follow the stored language.
    EXPECT_EQ(AppLanguage(AppLanguage::system).displayName(), "跟随系统");
    EXPECT_EQ(AppLanguage(AppLanguage::german).displayName(), "Deutsch");
}

TEST_F(LocalizationTest, FormatUsesTheStoredLanguagesLocale)
{
    storeLanguage("de");
    EXPECT_EQ(localizedFormat("%.1f", 2.5), "2,5");
    storeLanguage("en");
    EXPECT_EQ(localizedFormat("%.1f", 2.5), "2.5");
}

// The arguments are listed in the order of the source text's placeholders, whatever order the
// translation uses.
struct FormatCase {
    const char *key;
    QList<FormatArgument> arguments;
    const char *expected;
};

TEST_F(LocalizationTest, TranslationsWhosePlaceholdersDifferAreNotUsedAsFormats)
{
    storeLanguage("en");
    // A translation is used when it takes the same arguments as the source. Numbered placeholders
    // may change places: the third row puts the second argument first and gives "80 points on
    // level 3". If the placeholders do not fit, the arguments go into the source text, since
    // reading them with the wrong kind or number would garble the result. In the second row 42.26
    // is rounded to 42.3 and %% becomes one percent sign.
    const FormatCase cases[] = {
        {"已监测 %d 分钟", {12}, "Monitored for 12 minutes"},
        {"进度 %.1f%%", {42.26}, "Progress 42.3%"},
        {"第 %1$@ 关，%2$d 分", {"3", 80}, "80 points on level 3"},
        // Kinds swapped, one placeholder too many, one too few, a malformed one: the source text stays.
        {"%@ 的得分：%d", {"小明", 7}, "小明 的得分：7"},
        {"共 %d 次", {5}, "共 5 次"},
        {"只有 %d 次", {5}, "只有 5 次"},
        {"坏的 %d", {5}, "坏的 5"},
    };
    for (const FormatCase &c : cases)
        EXPECT_EQ(localizedFormatList(QString::fromUtf8(c.key), c.arguments), QString::fromUtf8(c.expected)) << c.key;
}

TEST_F(LocalizationTest, FollowingTheSystemDatesAndNumbersTakeTheLanguageOfTheTextsShown)
{
    // With "system" stored, the language comes from the AppleLanguages preference that prefer()
    // sets below.
    storeLanguage("system");
    const QDateTime moment(QDate(2026, 12, 17), QTime(4, 55), QTimeZone::utc());
    const auto prefer = [](const QString &tag) {
        auto defaults = openStandardSettings();
        defaults->setValue("AppleLanguages", QStringList{tag});
        defaults->sync();
        standardSettingsChanged();
    };
    prefer("zh-Hant");
    EXPECT_EQ(localized("设置"), "設定");
    EXPECT_EQ(AppLanguage(AppLanguage::system).locale().language(), QLocale::Chinese);
    // Text, locale and date are asked for after the same change, so a date left in an earlier
    // language would not match the text beside it.
    const QString date = localizedDateFromTemplate(moment, DateTemplate::monthDayHourMinute, QTimeZone::utc());
    EXPECT_TRUE(date.contains(u"12月17日")) << date.toStdString();
    prefer("ru");
    EXPECT_EQ(AppLanguage(AppLanguage::system).locale().language(), QLocale::Russian);
    // The decimal comma shows that numbers moved to Russian together with the locale.
    EXPECT_EQ(localizedFormat("%.1f", 2.5), "2,5");
}

struct CountCase {
    const char *language;
    const char *key;
    qint64 count;
    const char *expected;
};

TEST_F(LocalizationTest, CountedTextsTakeThePluralFormOfTheLanguage)
{
    // English uses the singular for 1 and the plural for 0 as well as 2. Russian has three forms
    // here: 1 and 21 share one, 3 takes the second, 5 and 12 the third. 12 ends in 2 but does not
    // follow the rule for 2 to 4, so testing the last digit alone would be wrong.
    const CountCase cases[] = {
        {"en", "看了 %d 次", 1, "Watched 1 time"},
        {"en", "看了 %d 次", 0, "Watched 0 times"},
        {"en", "看了 %d 次", 2, "Watched 2 times"},
        {"ru", "看了 %d 次", 1, "1 просмотр"},
        {"ru", "看了 %d 次", 21, "21 просмотр"},
        {"ru", "看了 %d 次", 3, "3 просмотра"},
        {"ru", "看了 %d 次", 12, "12 просмотров"},
        {"ru", "看了 %d 次", 5, "5 просмотров"},
        // A plain message serves every count; a table without the key shows the source.
        {"ru", "已监测 %d 分钟", 1, "Наблюдение 1 мин"},
        {"ru", "已监测 %d 分钟", 5, "Наблюдение 5 мин"},
        {"zh-Hant", "看了 %d 次", 1, "看了 1 次"},
        // A form whose placeholders differ is not used; the other forms are.
        {"en", "错了 %d 次", 1, "错了 1 次"},
        {"en", "错了 %d 次", 4, "Wrong 4 times"},
    };
    for (const CountCase &c : cases) {
        // The language is stored anew for each row, so the plural rule has to change along with
        // the table.
        storeLanguage(QString::fromUtf8(c.language));
        EXPECT_EQ(localizedCount(QString::fromUtf8(c.key), c.count), QString::fromUtf8(c.expected))
            << c.language << " " << c.count;
    }
    storeLanguage("en");
    // localized() has no number to choose by or to fill in, so the placeholder stays in the text.
    EXPECT_EQ(localized("看了 %d 次"), "Watched %d time") << "without a count, the first form";
}

} // namespace
