/*
 * Builds an evaluator that is ready for report expressions as soon as it is constructed. The
 * constructor fills the translated words into the script library and runs it, which defines korvel
 * and its functions in the engine. It then sets the locale's number signs on korvel, and last runs
 * sample expressions that already use both. Each step relies on the one before, so their order
 * must be kept.
 */
#include "reports/kit/ncreportevaluator.h"
#include "reports/ncreportevaluatorks.h"

#include "core/base/numbertext.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>

namespace {

// The library: its functions are properties of the global object, which
// korvel names too. A missing, null, 0, empty, false or NaN argument counts
// as 0. %1 to %9 are the translated words as script strings; percentages
// take korvel.decimalPoint and korvel.percentSuffix, set apart.
const char *const reportScriptLibrary = R"script(
var korvel = this;
function formatTime(value) {
    var v = value ? value : 0;
    if (v <= 0)
        return "";
    if (v >= 60000)
        return "******";
    var seconds = v % 60;
    return Math.floor(v / 60) + ":" + (seconds < 10 ? "0" : "") + Math.floor(seconds);
}
function formatDuration(value) {
    var v = Math.floor(value ? value : 0);
    if (v <= 0)
        return "";
    var hours = Math.floor(v / 3600);
    var minutes = Math.floor(v / 60) % 60;
    var seconds = v % 60;
    var rest = (seconds < 10 ? ":0" : ":") + seconds;
    if (hours == 0)
        return minutes + rest;
    return hours + (minutes < 10 ? ":0" : ":") + minutes + rest;
}
function fraction(part, whole) {
    return null0(part) + " / " + null0(whole);
}
function percent(part, whole, decimals) {
    var w = whole ? whole : 0;
    if (!(w > 0))
        return "";
    var d = decimals ? decimals : 0;
    var scale = Math.pow(10, d);
    var digits = (Math.floor(100 * scale * null0(part) / w + 0.5) / scale).toFixed(d);
    return digits.replace(".", korvel.decimalPoint) + korvel.percentSuffix;
}
function percentText(value, decimals) {
    var v = Number(null0(value));
    var digits = decimals === undefined ? String(v) : v.toFixed(decimals);
    return digits.replace(".", korvel.decimalPoint) + korvel.percentSuffix;
}
function formatTimes(value, limit, separator) {
    var l = limit ? limit : 0;
    var s = separator ? separator : "\n";
    if (!(l > 0))
        return formatTime(value);
    return formatTime(value) + s + formatTime(l);
}
function formatLimitHeading(value) {
    var v = value ? value : 0;
    if (v == 0)
        return "";
    return "(" + %1 + ": " + formatTime(v) + " " + %2 + ")";
}
function formatQuestionsHeading(value) {
    var v = value ? value : 0;
    if (v == 0)
        return "";
    return v + " " + (v == 1 ? %3 : %4);
}
function formatTimeRemaining(value, limit) {
    var v = value ? value : 0;
    var l = limit ? limit : 0;
    if (l > v)
        return formatTime(l - v);
    return %5;
}
function formatAttemptResult(attemptNum, attemptResult) {
    var n = attemptNum ? attemptNum : 0;
    var r = attemptResult ? attemptResult : 0;
    if (r === 0)
        return n + " - " + %6;
    if (r === 1)
        return n + " - " + %7;
    if (r === 2)
        return n + " - " + %8;
    if (r === 3)
        return %9;
    return undefined;
}
function formatTimedOut(value, entryResult, attemptResult) {
    var e = entryResult ? entryResult : 0;
    var a = attemptResult ? attemptResult : 0;
    if (e == 6 || a == 2)
        return %8;
    return formatTime(value);
}
function null0(value) {
    return value ? value : 0;
}
"OK";
)script";

// The expressions each new engine runs once, so that their parts are ready
// before the first row.
const char *const reportScriptWarmUps[] = {
    "korvel.formatTime(68)",          "korvel.formatTime()",
    "korvel.formatTimeRemaining(+0,+0)", "korvel.formatAttemptResult(2,2)",
    "korvel.formatDuration(3700)",    "korvel.percent(1,3)",
    "korvel.percentText(12.5, 2)",
    "011",                            ".0",
    "if (true) 1; else ;"};

// A word as a script string literal, whatever quotes it holds.
QString scriptString(const QString &word)
{
    // JSON's escaping yields a valid script literal, but the word is wrapped in an array to form a
    // document, so the brackets are cut off again. The word say "hi" becomes ["say \"hi\""] and
    // then "say \"hi\"", its own quotes included, which is why the library's placeholders stand
    // without quotes.
    const QByteArray array = QJsonDocument(QJsonArray{word}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

} // namespace

// Words are matched to the library by position: the first fills %1, the ninth %9. Moving one
// changes what a function prints; formatQuestionsHeading(1), for instance, takes %3 and
// formatQuestionsHeading(5) takes %4. The words are written into the script here, so an evaluator
// keeps the language it was constructed in.
NCReportEvaluatorKS::NCReportEvaluatorKS()
{
    // One pass, so that a translation holding %2 stays as it is.
    const QString script = QString::fromUtf8(reportScriptLibrary)
                               .arg(scriptString(tr("time limit")), scriptString(tr("minutes")),
                                    scriptString(tr("question")), scriptString(tr("questions")),
                                    scriptString(tr("n/a")), scriptString(tr("INCOMPLETE")),
                                    scriptString(tr("COMPLETED")), scriptString(tr("TIMED OUT")),
                                    scriptString(tr("NOT ATTEMPTED")));
    QString result;
    // This has to run first, because the assignments and sample expressions below name korvel,
    // which the library's first statement creates.
    evaluate(script, result);
    // The default locale's, as the language switch sets it.
    evaluate(QStringLiteral("korvel.decimalPoint = %1; korvel.percentSuffix = %2; \"OK\";")
                 .arg(scriptString(QLocale().decimalPoint()), scriptString(percentSuffix())),
             result);
    // These come after the number signs because percent and percentText read them. By the
    // library's rules formatTime(68) gives 1:08, formatDuration(3700) gives 1:01:40, and
    // percent(1,3) rounds 33.3 to 33 before adding the suffix.
    for (const char *expression : reportScriptWarmUps)
        evaluate(QString::fromLatin1(expression), result);
}

NCReportEvaluatorKS::~NCReportEvaluatorKS() = default;
