// The injected scripts' texts, the call wrapper run in a plain JavaScript engine, and the readability
// multiplier and direction.
#include "gamehost/GameWebPageScripts.h"
#include "gamehost/GameWebReadability.h"

#include <QJSEngine>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// The root can be missing while a navigation replaces the document: the script skips it then.
QString sizeScript(const char *value)
{
    // The tests compare this text exactly, so a change to the script's wording, spacing or quotes
    // has to be made here too.
    return QStringLiteral("document.documentElement && "
                          "document.documentElement.style.setProperty('--zadadur-ui-size', '%1')")
        .arg(QLatin1String(value));
}

// set() clamps to 1 through 4 and hands back a script only when the clamped value differs from the
// current one; nullopt means the page needs no update.
TEST(GameWebReadability, ClampsAndEvaluatesOncePerChange)
{
    GameWebReadability readability;
    EXPECT_EQ(readability.multiplier(), 1.0);
    // Already 1: nothing to evaluate.
    EXPECT_EQ(readability.set(0.5), std::nullopt);
    EXPECT_EQ(readability.set(std::nan("")), std::nullopt);
    EXPECT_EQ(readability.set(-INFINITY), std::nullopt);
    EXPECT_EQ(readability.multiplier(), 1.0);

    EXPECT_EQ(readability.set(7), sizeScript("4.0"));
    EXPECT_EQ(readability.multiplier(), 4.0);
    // Infinity is not clamped to 4 as 7 is: it falls back to 1. The multiplier stands at 4 here,
    // so that is a change and gives a script, whereas minus infinity above met a multiplier of 1
    // and gave none.
    EXPECT_EQ(readability.set(INFINITY), sizeScript("1.0"));

    EXPECT_EQ(readability.set(2.25), sizeScript("2.25"));
    EXPECT_EQ(readability.set(2.25), std::nullopt);
}

TEST(GameWebReadability, EvaluatesTheDirectionOncePerChange)
{
    GameWebReadability readability;
    EXPECT_FALSE(readability.isRightToLeft());
    // Left to right is the starting state, so asking for it first changes nothing.
    EXPECT_EQ(readability.setRightToLeft(false), std::nullopt);
    const auto rtl = readability.setRightToLeft(true);
    ASSERT_TRUE(rtl);
    EXPECT_TRUE(rtl->contains("'rtl'"));
    EXPECT_EQ(readability.setRightToLeft(true), std::nullopt);
    // value_or turns a missing script into an empty text, which fails the check instead of
    // dereferencing an empty optional.
    EXPECT_TRUE(readability.setRightToLeft(false).value_or("").contains("'ltr'"));
}

// applyScript() builds size and direction together from the stored state, so it can bring a fresh
// document up to date whatever set() returned earlier.
TEST(GameWebReadability, TheScriptSetsTheRootVariableAndDirectionAndSkipsADocumentWithoutRoot)
{
    GameWebReadability readability;
    readability.set(2);
    QJSEngine engine;
    // Stands in for the browser's document with just what the script touches: setProperty records
    // into the global set, and dir is a plain property.
    engine.evaluate(QStringLiteral("var set = {}; var document = { documentElement: { dir: '', style: { setProperty: "
                                   "function (name, value) { set[name] = value; } } } };"));
    EXPECT_FALSE(engine.evaluate(readability.applyScript()).isError());
    EXPECT_EQ(engine.evaluate(QStringLiteral("set['--zadadur-ui-size']")).toString(), QStringLiteral("2.0"));
    EXPECT_EQ(engine.evaluate(QStringLiteral("document.documentElement.dir")).toString(), QStringLiteral("ltr"));
    readability.setRightToLeft(true);
    EXPECT_FALSE(engine.evaluate(readability.applyScript()).isError());
    EXPECT_EQ(engine.evaluate(QStringLiteral("document.documentElement.dir")).toString(), QStringLiteral("rtl"));

    // With a null root, reading style or setting dir would throw, so the absence of an error shows
    // that the script checks the root first.
    engine.evaluate(QStringLiteral("document = { documentElement: null };"));
    EXPECT_FALSE(engine.evaluate(readability.applyScript()).isError());
}

TEST(GameWebReadability, DecimalTextIsShortestWithAFraction)
{
    EXPECT_EQ(GameWebReadability::decimalText(1.0), "1.0");
    EXPECT_EQ(GameWebReadability::decimalText(1.5), "1.5");
    EXPECT_EQ(GameWebReadability::decimalText(2.25), "2.25");
    EXPECT_EQ(GameWebReadability::decimalText(1.1), "1.1");
    EXPECT_EQ(GameWebReadability::decimalText(4.0), "4.0");
    // Needs all 17 significant digits to read back as the same double, while 1.1 above must not
    // grow a tail of digits. Whole numbers still get their ".0".
    EXPECT_EQ(GameWebReadability::decimalText(1.0 / 3.0 + 1.0), "1.3333333333333333");
}

TEST(GameWebPageScripts, StyleOnlyForTheGamePagesAndTheReadyOverlayHiddenOnlyOnSki)
{
    const auto marathon = GameWebPageScripts::pageStyleScript(GameWebViewConfiguration::marathon());
    const auto starship = GameWebPageScripts::pageStyleScript(GameWebViewConfiguration::starship());
    const auto ski = GameWebPageScripts::pageStyleScript(GameWebViewConfiguration::ski());
    ASSERT_TRUE(marathon && starship && ski);
    // The two debug pages get no script at all, rather than an empty one.
    EXPECT_FALSE(GameWebPageScripts::pageStyleScript(GameWebViewConfiguration::vision2DDebug()));
    EXPECT_FALSE(GameWebPageScripts::pageStyleScript(GameWebViewConfiguration::vision3DDebug()));
    // The decision is a literal in the script.
    EXPECT_TRUE(ski->contains("if (true)"));
    EXPECT_TRUE(marathon->contains("if (false)"));
    EXPECT_TRUE(starship->contains("if (false)"));
    EXPECT_TRUE(ski->contains("#overlay-ready { display: none !important; }"));

    // These are lines, not rules: a selector list can run over several, as the one at index 10
    // ends in a comma. Adding or wrapping a line changes the count and may shift that index. The
    // fallback of 1 in var() keeps the plain size while the variable is unset: 24px, against 54px
    // at 2.25.
    const QStringList rules = GameWebPageScripts::pageStyleRules().split('\n');
    EXPECT_EQ(rules.size(), 19);
    EXPECT_EQ(rules.first(), "#loading { font-size: calc(24px * var(--zadadur-ui-size, 1)); }");
    EXPECT_EQ(rules.at(10), ".eyebrow, .overlay .hint, .overlay .hint strong,");
    EXPECT_EQ(rules.last(), "#crash-action::before { font-size: calc(40px * var(--zadadur-ui-size, 1)); }");
}

TEST(GameWebPageScripts, RelayAndChannelNameThePagesHandler)
{
    const QString relay = GameWebPageScripts::consoleRelayScript(GameWebViewConfiguration::marathon());
    EXPECT_TRUE(relay.contains("var handlerName = \"marathonHost\";"));
    EXPECT_TRUE(relay.contains("var protocolVersion = 2;"));
    // The library text holds a %1 of its own, which a later QString::arg() over the assembled
    // script would replace.
    const QString channel = GameWebPageScripts::channelScript(GameWebViewConfiguration::ski(), "/* qwebchannel %1 */");
    EXPECT_TRUE(channel.contains("var names = [\"skiHost\",\"zadadurPageCall\"];"));
    // The library text is taken as it is, markers and all.
    EXPECT_TRUE(channel.contains("/* qwebchannel %1 */"));
}

// The call wrapper's synchronous outcomes, run in a plain JavaScript engine.
QJsonObject runCall(const QString &body, const QJsonValue &argument)
{
    // A new engine for each call, so no globals carry over from one body to the next.
    QJSEngine engine;
    // The 7 is the call's id, which the tests expect back as callId. The script's result is JSON
    // text rather than an object, hence the parsing below.
    const QJSValue result = engine.evaluate(GameWebPageScripts::callScript(7, body, argument));
    EXPECT_TRUE(result.isString()) << result.toString().toStdString();
    return QJsonDocument::fromJson(result.toString().toUtf8()).object();
}

TEST(GameWebPageScripts, CallsComeBackAsValueErrorOrPending)
{
    // The quotes, apostrophe and closing script tag would break an argument pasted in carelessly;
    // they must come back unchanged.
    const QJsonObject value = runCall("return { echoed: argument, sum: argument.a + 1 };",
                                      QJsonObject{{"a", 41}, {"text", "it's \"quoted\" </script>"}});
    EXPECT_EQ(value.value("callId").toInt(), 7);
    EXPECT_TRUE(value.value("ok").toBool());
    EXPECT_EQ(value.value("value").toObject().value("sum").toInt(), 42);
    EXPECT_EQ(value.value("value").toObject().value("echoed").toObject().value("text").toString(),
              "it's \"quoted\" </script>");

    // Booleans and numbers keep their kinds; nothing returned is null.
    EXPECT_TRUE(runCall("return true;", {}).value("value").isBool());
    // A bare return yields undefined, which JSON cannot hold. The member must still be there as
    // null: a missing one would read as Undefined, and isNull() would be false.
    EXPECT_TRUE(runCall("return;", {}).value("value").isNull());
    EXPECT_EQ(runCall("return argument;", QJsonArray{1, "2"}).value("value"), QJsonValue(QJsonArray{1, "2"}));

    const QJsonObject thrown = runCall("throw new TypeError('no scene');", {});
    EXPECT_FALSE(thrown.value("ok").toBool());
    EXPECT_EQ(thrown.value("error").toString(), "TypeError: no scene");
    // Anything can be thrown in JavaScript; a value that is no Error gives just its text, without
    // a name in front.
    EXPECT_EQ(runCall("throw 'plain';", {}).value("error").toString(), "plain");

    // The body itself succeeds here and only turning its result into JSON fails, yet that too
    // comes back as an ordinary failed answer. Only the prefix is compared, as the rest is left
    // open.
    const QJsonObject circular = runCall("var a = {}; a.self = a; return a;", {});
    EXPECT_FALSE(circular.value("ok").toBool());
    EXPECT_TRUE(circular.value("error").toString().startsWith("unserializable result: "));

    // This promise never settles, so the wrapper has to answer at once with the id and a pending
    // mark. Leaving out ok keeps a pending call distinct from both a finished and a failed one.
    const QJsonObject pending = runCall("return new Promise(function () {});", {});
    EXPECT_EQ(pending.value("callId").toInt(), 7);
    EXPECT_TRUE(pending.value("pending").toBool());
    EXPECT_FALSE(pending.contains("ok"));
}

// Bare values need a literal as well as objects, since a call's argument may be any of them; a
// default QJsonValue is null.
TEST(GameWebPageScripts, JsonLiteralsOfEveryKind)
{
    EXPECT_EQ(GameWebPageScripts::jsonLiteral(QJsonValue(1.5)), "1.5");
    EXPECT_EQ(GameWebPageScripts::jsonLiteral(QJsonValue("a\"b")), "\"a\\\"b\"");
    EXPECT_EQ(GameWebPageScripts::jsonLiteral(QJsonValue()), "null");
    EXPECT_EQ(GameWebPageScripts::jsonLiteral(QJsonObject{{"k", true}}), "{\"k\":true}");
}

} // namespace
