#include "reports/kit/ncreportevaluator.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QRegularExpression>
#include <QScriptContext>
#include <QScriptEngine>
#include <QScriptEngineAgent>
#include <QTimer>

namespace {

// The engine tells of every statement it reaches, and lets the thread's
// events run at an interval: a script that reaches more statements, or
// runs longer (an empty loop reaches none), is aborted, and so is every
// later one of the same evaluator, so that a definition whose expression
// loops costs one limit and not one a row.
class EvaluationLimit : public QScriptEngineAgent
{
    Q_DECLARE_TR_FUNCTIONS(NCReportEvaluator)

public:
    explicit EvaluationLimit(QScriptEngine *engine) : QScriptEngineAgent(engine)
    {
        engine->setAgent(this);
        engine->setProcessEventsInterval(eventsIntervalMs);
        m_clock.setSingleShot(true);
        QObject::connect(&m_clock, &QTimer::timeout, [this] { exceed(); });
    }

    // names: the variables the script assigns, whose strings' growth counts
    // against the elements' bound.
    void start(const QStringList &names)
    {
        m_steps = 0;
        m_names = names;
        // What earlier scripts left in the variables is not this one's growth.
        m_stringsLength = watchedLength();
        m_grown = 0;
        m_clock.start(int(NCReportEvaluator::MostMilliseconds));
    }
    void stop() { m_clock.stop(); }

    bool exceeded() const { return m_exceeded; }
    // Why the evaluator refuses its scripts.
    QString message() const { return m_message; }
    static QString stepsMessage()
    {
        return tr("An expression ran past its limit of %1 steps or %2 ms.")
            .arg(NCReportEvaluator::MostSteps)
            .arg(NCReportEvaluator::MostMilliseconds);
    }
    static QString elementsMessage()
    {
        return tr("An expression handed more than %1 array elements or characters to the "
                  "script's functions.")
            .arg(NCReportEvaluator::MostElements);
    }
    // Stops the script for the native calls' bound.
    void exceedElements()
    {
        m_exceeded = true;
        m_message = elementsMessage();
    }

    // Asked again at every later statement: a script may catch the abort.
    void positionChange(qint64, int, int) override
    {
        if (++m_steps > NCReportEvaluator::MostSteps || m_exceeded || !stringsWithinBound())
            exceed();
    }

    // Counts what the watched strings grew by since the last statement: a
    // joined string ("s += s") costs nothing until it is read whole, when
    // a few statements' doubling would take gigabytes. False past the bound.
    bool stringsWithinBound()
    {
        if (m_names.isEmpty() || m_exceeded)
            return !m_exceeded;
        const qint64 length = watchedLength();
        m_grown += qMax<qint64>(0, length - m_stringsLength);
        m_stringsLength = length;
        if (m_grown > NCReportEvaluator::MostElements)
            exceedElements();
        return !m_exceeded;
    }

private:
    static constexpr int eventsIntervalMs = 100;

    // The watched variables' strings' length together, in the running
    // function or else the global object.
    qint64 watchedLength() const
    {
        QScriptEngine *script = engine();
        const QScriptValue scopes[] = {script->currentContext()->activationObject(),
                                       script->globalObject()};
        qint64 length = 0;
        for (const QString &name : qAsConst(m_names)) {
            for (const QScriptValue &scope : scopes) {
                const QScriptValue value = scope.property(name);
                if (value.isString()) {
                    // Read from the string object: the text itself is never made.
                    length += qint64(script->toObject(value)
                                         .property(QStringLiteral("length"))
                                         .toNumber());
                    break;
                }
            }
        }
        return length;
    }

    void exceed()
    {
        m_exceeded = true;
        engine()->abortEvaluation(QScriptValue(m_message));
    }

    QTimer m_clock;
    qint64 m_steps = 0;
    QStringList m_names;
    qint64 m_stringsLength = 0;
    qint64 m_grown = 0;
    bool m_exceeded = false;
    QString m_message = stepsMessage();
};

// Wraps the natives that go through what they are given in one call: each
// call spends the length of its object and of its arguments from a budget
// that every script starts afresh; past it, every such call throws. The
// returned object, which no script can reach, starts the budget again and
// tells whether a script passed it.
const char *const nativeGuardScript = R"script(
(function (most, message) {
    var spent = 0;
    var apply = Function.prototype.apply;
    function lengthOf(value) {
        if (value === null || value === undefined || typeof value == "function")
            return 0;
        var n = Number(value.length);
        return n > 0 ? n : 0;
    }
    function guarded(native, countsThis) {
        return function () {
            spent += countsThis ? lengthOf(this) : 0;
            for (var i = 0; i < arguments.length; ++i)
                spent += lengthOf(arguments[i]);
            if (spent > most)
                throw new RangeError(message);
            return apply.call(native, this, arguments);
        };
    }
    function guard(object, names, countsThis) {
        for (var i = 0; i < names.length; ++i) {
            if (typeof object[names[i]] == "function")
                object[names[i]] = guarded(object[names[i]], countsThis);
        }
    }
    guard(Array.prototype, ["concat", "every", "filter", "forEach", "indexOf", "join",
        "lastIndexOf", "map", "pop", "push", "reduce", "reduceRight", "reverse", "shift",
        "slice", "some", "sort", "splice", "toLocaleString", "toString", "unshift"], true);
    guard(String.prototype, ["charAt", "charCodeAt", "concat", "indexOf", "lastIndexOf",
        "localeCompare", "match", "replace", "search", "slice", "split", "substr",
        "substring", "toLocaleLowerCase", "toLocaleUpperCase", "toLowerCase", "toUpperCase",
        "trim"], true);
    guard(RegExp.prototype, ["exec", "test"], false);
    guard(String, ["fromCharCode"], false);
    guard(Function.prototype, ["apply"], false);
    if (typeof JSON == "object")
        guard(JSON, ["parse", "stringify"], false);
    return {
        start: function () { spent = 0; },
        passed: function () { return spent > most; }
    };
})
)script";

} // namespace

class NCReportEvaluator::Engine
{
public:
    Engine()
    {
        row = engine.newObject();
        engine.globalObject().setProperty(QStringLiteral("D"), row);
        engine.globalObject().setProperty(QStringLiteral("P"), engine.newObject());
        totals = engine.newObject();
        engine.globalObject().setProperty(QStringLiteral("T"), totals);
        nativeGuard = engine.evaluate(QString::fromLatin1(nativeGuardScript))
                          .call(QScriptValue(),
                                {QScriptValue(double(NCReportEvaluator::MostElements)),
                                 QScriptValue(EvaluationLimit::elementsMessage())});
    }

    QScriptValue scriptValue(const QVariant &value);
    // The script's value and its text (made while the limits hold, since a
    // script's own toString runs then), or an invalid value when the limit
    // stopped this or an earlier script.
    QScriptValue evaluate(const QString &script, QString *text = nullptr);
    // The variables a script assigns: those whose strings' growth counts.
    static QStringList assignedNames(const QString &script);
    static constexpr int mostWatchedNames = 64;

    QScriptEngine engine;
    QScriptValue row;
    QScriptValue totals;
    QScriptValue nativeGuard;
    // Destroyed before the engine, from which it takes itself off.
    EvaluationLimit limit{&engine};
};

QStringList NCReportEvaluator::Engine::assignedNames(const QString &script)
{
    // A name before "=" or "+=", not a property's after a dot.
    static const QRegularExpression assigned(
        QStringLiteral("(?<![\\w$.])([A-Za-z_$][\\w$]*)\\s*(?:\\+=|=(?!=))"));
    QStringList names;
    QRegularExpressionMatchIterator match = assigned.globalMatch(script);
    while (match.hasNext() && names.size() < mostWatchedNames) {
        const QString name = match.next().captured(1);
        if (!names.contains(name))
            names << name;
    }
    return names;
}

QScriptValue NCReportEvaluator::Engine::evaluate(const QString &script, QString *text)
{
    if (limit.exceeded())
        return QScriptValue();
    nativeGuard.property(QStringLiteral("start")).call(nativeGuard);
    limit.start(assignedNames(script));
    const QScriptValue value = engine.evaluate(script);
    // The last statement's growth, before its value is made into text.
    if (text && !value.isUndefined() && limit.stringsWithinBound())
        *text = value.toString();
    limit.stop();
    // An aborted engine answers no call: the steps stopped it first.
    if (!limit.exceeded()
        && nativeGuard.property(QStringLiteral("passed")).call(nativeGuard).toBool())
        limit.exceedElements();
    return limit.exceeded() ? QScriptValue() : value;
}

QScriptValue NCReportEvaluator::Engine::scriptValue(const QVariant &value)
{
    if (value.isNull() || !value.isValid())
        return QScriptValue(QScriptValue::NullValue);
    switch (value.userType()) {
    case QMetaType::Bool:
        return QScriptValue(value.toBool());
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
        return QScriptValue(value.toDouble());
    case QMetaType::QDate:
        return engine.newDate(value.toDate().startOfDay());
    case QMetaType::QDateTime:
        return engine.newDate(value.toDateTime());
    default:
        return QScriptValue(value.toString());
    }
}

NCReportEvaluator::NCReportEvaluator() : m_engine(std::make_unique<Engine>()) {}

NCReportEvaluator::~NCReportEvaluator() = default;

bool NCReportEvaluator::evaluate(const QString &script, QString &result)
{
    QScriptEngine &engine = m_engine->engine;
    QString text;
    const QScriptValue value = m_engine->evaluate(script, &text);
    if (!value.isValid()) {
        engine.clearExceptions();
        result = m_engine->limit.message();
        return false;
    }
    result = text;
    if (engine.hasUncaughtException()) {
        engine.clearExceptions();
        return false;
    }
    return true;
}

bool NCReportEvaluator::isUndefined(const QString &script)
{
    const QScriptValue value = m_engine->evaluate(script);
    m_engine->engine.clearExceptions();
    return !value.isValid() || value.isUndefined();
}

void NCReportEvaluator::setParameters(const QMap<QString, QVariant> &parameters)
{
    QScriptValue object = m_engine->engine.newObject();
    for (auto it = parameters.constBegin(); it != parameters.constEnd(); ++it)
        object.setProperty(it.key(), m_engine->scriptValue(it.value()));
    m_engine->engine.globalObject().setProperty(QStringLiteral("P"), object);
}

void NCReportEvaluator::setRow(const QStringList &columns, const QVector<QVariant> &values)
{
    for (int i = 0; i < columns.size() && i < values.size(); ++i)
        m_engine->row.setProperty(columns.at(i), m_engine->scriptValue(values.at(i)));
}

void NCReportEvaluator::setTotals(const QStringList &columns, const QVector<QVariant> &sums)
{
    for (int i = 0; i < columns.size() && i < sums.size(); ++i)
        m_engine->totals.setProperty(columns.at(i), m_engine->scriptValue(sums.at(i)));
}

void NCReportEvaluator::setPage(int page, int pageCount)
{
    QScriptValue global = m_engine->engine.globalObject();
    global.setProperty(QStringLiteral("PAGE"), page);
    global.setProperty(QStringLiteral("PAGES"), pageCount);
}
