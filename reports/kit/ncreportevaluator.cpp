#include "reports/kit/ncreportevaluator.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QRegularExpression>
#include <QScriptContext>
#include <QScriptEngine>
#include <QScriptEngineAgent>
#include <QScriptValueIterator>
#include <QTimer>

#include <cmath>

namespace {

// Marks a target's segment that names a variable whose value is the
// property's name ("i" of "a[i]").
const QChar indirectMark(u'\x01');
// Marks a target's segment written through an index the script computes
// ("a[i + 1]", "a[n[0]]"): every element there is watched.
const QChar everyElementMark(u'\x02');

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

    // targets: the variables and properties the script assigns and the
    // parameters of its functions, whose strings' growth counts against the
    // elements' bound; growth: how many times longer one statement may make
    // the longest string it reads; shortest: the least length that string is
    // taken to have (the longest row value or script text).
    void start(const QVector<QStringList> &targets, double growth, qint64 shortest)
    {
        m_steps = 0;
        m_targets = targets;
        m_growth = growth;
        m_shortest = shortest;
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
    static QString namesMessage()
    {
        return tr("An expression assigns more than %1 names, more than the watch over the "
                  "growth of its texts can follow.")
            .arg(NCReportEvaluator::MostWatchedNames);
    }
    static QString elementsMessage()
    {
        return tr("An expression handed more than %1 array elements or characters to the "
                  "script's functions.")
            .arg(NCReportEvaluator::MostElements);
    }
    // Refuses a script with more names to watch than the watch follows:
    // what it grew past them would go unseen.
    void exceedNames()
    {
        m_exceeded = true;
        m_message = namesMessage();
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
    // Within one statement a string doubled and compared ("s += s, s += s,
    // s == ''") is made whole before the next: what the next statement may
    // make of the watched strings counts too.
    bool stringsWithinBound()
    {
        if (m_exceeded)
            return false;
        const qint64 length = watchedLength();
        m_grown += qMax<qint64>(0, length - m_stringsLength);
        m_stringsLength = length;
        if (m_grown > NCReportEvaluator::MostElements
            || double(qMax(length, m_shortest)) * m_growth
                > double(NCReportEvaluator::MostStringLength))
            exceedElements();
        return !m_exceeded;
    }

private:
    static constexpr int eventsIntervalMs = 100;

    // The watched strings' length together: each target's first name in the
    // running function or else the global object ("this" the function's
    // object), then its properties.
    qint64 watchedLength() const
    {
        QScriptEngine *script = engine();
        QScriptContext *context = script->currentContext();
        const QScriptValue scopes[] = {context->activationObject(), script->globalObject()};
        const QString self = QStringLiteral("this");
        qint64 length = 0;
        for (const QStringList &target : qAsConst(m_targets)) {
            for (const QScriptValue &scope : scopes) {
                const QScriptValue value =
                    target.first() == self ? context->thisObject() : scope.property(target.first());
                const qint64 found = lengthAt(value, target, 1, scopes);
                if (found >= 0) {
                    length += found;
                    break;
                }
            }
        }
        return length;
    }

    // The length of the strings that the target's segments from the index
    // on name in the value; -1 where they name none.
    qint64 lengthAt(const QScriptValue &value, const QStringList &target, int index,
                    const QScriptValue (&scopes)[2]) const
    {
        if (index == target.size()) {
            if (!value.isString())
                return -1;
            // Read from the string object: the text itself is never made.
            return qint64(engine()->toObject(value).property(QStringLiteral("length")).toNumber());
        }
        if (!value.isObject())
            return -1;
        const QString &name = target.at(index);
        if (name != QString(everyElementMark)) {
            return lengthAt(value.property(name.startsWith(indirectMark)
                                               ? variable(scopes, name.mid(1)).toString()
                                               : name),
                            target, index + 1, scopes);
        }
        // Each statement goes through every element: the time limit bounds
        // what a long array costs. Accessors are not run from here.
        qint64 length = -1;
        for (QScriptValueIterator element(value); element.hasNext();) {
            element.next();
            if (element.flags() & (QScriptValue::PropertyGetter | QScriptValue::PropertySetter))
                continue;
            const qint64 found = lengthAt(element.value(), target, index + 1, scopes);
            if (found >= 0)
                length = qMax<qint64>(length, 0) + found;
        }
        return length;
    }

    // A variable's value, in the running function or else the global object.
    static QScriptValue variable(const QScriptValue (&scopes)[2], const QString &name)
    {
        const QScriptValue local = scopes[0].property(name);
        return local.isValid() ? local : scopes[1].property(name);
    }

    void exceed()
    {
        m_exceeded = true;
        engine()->abortEvaluation(QScriptValue(m_message));
    }

    QTimer m_clock;
    qint64 m_steps = 0;
    QVector<QStringList> m_targets;
    double m_growth = 1.0;
    qint64 m_shortest = 0;
    qint64 m_stringsLength = 0;
    qint64 m_grown = 0;
    bool m_exceeded = false;
    QString m_message = stepsMessage();
};

// How many times longer than the longest string it reads one statement of
// the script may make a string, at most (the most of its statements): each
// "+" at most doubles the longest string, and without assignments within
// the statement its value is at most the sum of its p + 1 operands, each
// assignment multiplying that again. Strings and comments are skipped; a
// "+" inside a regular expression counts, which only overrates.
double statementGrowth(const QString &script)
{
    double most = 1.0;
    int pluses = 0;
    int assignments = 0;
    const auto endStatement = [&] {
        const double growth = qMin(std::pow(2.0, pluses),
                                   std::pow(double(pluses + 1), double(assignments + 1)));
        most = qMax(most, growth);
        pluses = 0;
        assignments = 0;
    };
    const int size = script.size();
    for (int i = 0; i < size; ++i) {
        const QChar c = script.at(i);
        const QChar next = i + 1 < size ? script.at(i + 1) : QChar();
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            for (++i; i < size && script.at(i) != c; ++i) {
                if (script.at(i) == QLatin1Char('\\'))
                    ++i;
            }
        } else if (c == QLatin1Char('/') && next == QLatin1Char('/')) {
            while (i < size && script.at(i) != QLatin1Char('\n'))
                ++i;
        } else if (c == QLatin1Char('/') && next == QLatin1Char('*')) {
            const int end = script.indexOf(QLatin1String("*/"), i + 2);
            i = end < 0 ? size : end + 1;
        } else if (c == QLatin1Char(';') || c == QLatin1Char('{') || c == QLatin1Char('}')) {
            endStatement();
        } else if (c == QLatin1Char('+')) {
            if (next == QLatin1Char('+')) {
                ++i;
            } else {
                ++pluses;
                if (next == QLatin1Char('=')) {
                    ++assignments;
                    ++i;
                }
            }
        } else if (c == QLatin1Char('=')) {
            const QChar before = i > 0 ? script.at(i - 1) : QChar();
            if (next == QLatin1Char('=')) {
                while (i + 1 < size && script.at(i + 1) == QLatin1Char('='))
                    ++i;
            } else if (before != QLatin1Char('!') && before != QLatin1Char('<')
                       && before != QLatin1Char('>')) {
                ++assignments;
            }
        }
    }
    endStatement();
    return most;
}

// The length of an array's string elements together (0 for what is not
// an array), read without making any text whole; it stops once past its
// second argument. A native: its loop reaches no statement.
QScriptValue elementsLength(QScriptContext *context, QScriptEngine *engine)
{
    const QScriptValue array = context->argument(0);
    if (!array.isArray())
        return QScriptValue(0);
    const double most = context->argument(1).toNumber();
    const QString lengthName = QStringLiteral("length");
    const quint32 count = array.property(lengthName).toUInt32();
    double length = 0;
    for (quint32 i = 0; i < count && length <= most; ++i) {
        const QScriptValue element = array.property(i);
        if (element.isString())
            length += engine->toObject(element).property(lengthName).toNumber();
    }
    return QScriptValue(length);
}

// Wraps the natives that go through what they are given in one call: each
// call spends the length of its object, of its arguments and of the text it
// makes from a budget
// that every script starts afresh; past it, every such call throws. The
// returned object, which no script can reach, starts the budget again and
// tells whether a script passed it.
const char *const nativeGuardScript = R"script(
(function (most, message, elementsLength) {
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
            // An array's long strings count before they are joined.
            spent += countsThis ? elementsLength(this, most - spent) : 0;
            for (var j = 0; j < arguments.length && spent <= most; ++j)
                spent += elementsLength(arguments[j], most - spent);
            if (spent > most)
                throw new RangeError(message);
            // What it made counts too: [s, s].join("") doubles s unseen.
            var result = apply.call(native, this, arguments);
            spent += typeof result == "string" ? result.length : 0;
            if (spent > most)
                throw new RangeError(message);
            return result;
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
    // Each of these makes a text several times as long as it is handed.
    guard((function () { return this; })(), ["escape", "unescape", "encodeURI",
        "encodeURIComponent", "decodeURI", "decodeURIComponent"], false);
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
                                 QScriptValue(EvaluationLimit::elementsMessage()),
                                 engine.newFunction(elementsLength)});
    }

    QScriptValue scriptValue(const QVariant &value);
    // The script's value and its text (made while the limits hold, since a
    // script's own toString runs then), or an invalid value when the limit
    // stopped this or an earlier script.
    QScriptValue evaluate(const QString &script, QString *text = nullptr);
    // What a script assigns (variables and properties, each as its names
    // from the outside in) and its functions' parameters: those whose
    // strings' growth counts.
    static QVector<QStringList> watchedTargets(const QString &script);
    // The segment's group of a variable in brackets.
    static constexpr int indexVariable = 5;
    // What the evaluator's scripts so far watched.
    QVector<QStringList> earlierTargets;
    // The longest string given the engine as a row value, parameter or total.
    qint64 longestValue = 0;

    QScriptEngine engine;
    QScriptValue row;
    QScriptValue totals;
    QScriptValue nativeGuard;
    // Destroyed before the engine, from which it takes itself off.
    EvaluationLimit limit{&engine};
};

QVector<QStringList> NCReportEvaluator::Engine::watchedTargets(const QString &script)
{
    // A name or a property ("D.x", "a['x']", "a[0]") before "=" or "+=",
    // not one after a dot; a function's parameters.
    static const QString chain = QStringLiteral(
        "(?<![\\w$.\\]])([A-Za-z_$][\\w$]*(?:\\s*(?:\\.\\s*[A-Za-z_$][\\w$]*|\\[%1\\]))*)");
    static const QString plainIndex = QStringLiteral(
        "\\s*(?:'[^'\\\\]*'|\"[^\"\\\\]*\"|\\d+|[A-Za-z_$][\\w$]*)\\s*");
    static const QRegularExpression assigned(
        chain.arg(plainIndex) + QStringLiteral("\\s*(?:\\+=|=(?!=))"));
    static const QRegularExpression parameters(
        QStringLiteral("\\bfunction\\b[^(]*\\(([^)]*)\\)"));
    // The first name or one after a dot, a text or number in brackets, or a
    // variable in brackets ("a[i]"), which is read at each statement.
    static const QRegularExpression segment(QStringLiteral(
        "(?:^|\\.)\\s*([A-Za-z_$][\\w$]*)|\\[\\s*(?:'([^']*)'|\"([^\"]*)\"|(\\d+)"
        "|([A-Za-z_$][\\w$]*))\\s*\\]"));
    // A name or property indexed by what is not a plain text, number or
    // variable ("a[i + 1]", "o.a[0][n[0]]"), written or read: its every
    // element is watched.
    static const QRegularExpression computed(
        chain.arg(plainIndex) + QStringLiteral("\\s*\\[(?!%1\\])").arg(plainIndex));
    QStringList texts;
    for (QRegularExpressionMatchIterator match = assigned.globalMatch(script); match.hasNext();)
        texts << match.next().captured(1);
    QStringList everyElement;
    for (QRegularExpressionMatchIterator match = computed.globalMatch(script); match.hasNext();)
        everyElement << match.next().captured(1);
    for (QRegularExpressionMatchIterator match = parameters.globalMatch(script); match.hasNext();)
        texts << match.next().captured(1).split(QLatin1Char(','), Qt::SkipEmptyParts);
    const int assignedCount = texts.size();
    texts << everyElement;
    QVector<QStringList> targets;
    for (int i = 0; i < texts.size(); ++i) {
        QStringList names;
        for (QRegularExpressionMatchIterator part = segment.globalMatch(texts.at(i));
             part.hasNext();) {
            const QRegularExpressionMatch match = part.next();
            const int found = match.lastCapturedIndex();
            names << (found == indexVariable ? indirectMark + match.captured(found)
                                             : match.captured(found));
        }
        if (i >= assignedCount && !names.isEmpty())
            names << everyElementMark;
        if (!names.isEmpty() && !targets.contains(names))
            targets << names;
    }
    return targets;
}

QScriptValue NCReportEvaluator::Engine::evaluate(const QString &script, QString *text)
{
    if (limit.exceeded())
        return QScriptValue();
    nativeGuard.property(QStringLiteral("start")).call(nativeGuard);
    // An earlier script's functions may run in this one: its targets count
    // too, after this script's own.
    QVector<QStringList> targets = watchedTargets(script);
    const int ownTargets = targets.size();
    if (ownTargets > MostWatchedNames) {
        limit.exceedNames();
        return QScriptValue();
    }
    for (const QStringList &target : qAsConst(earlierTargets)) {
        if (targets.size() == MostWatchedNames)
            break;
        if (!targets.contains(target))
            targets << target;
    }
    for (int i = 0; i < ownTargets; ++i) {
        if (!earlierTargets.contains(targets.at(i)))
            earlierTargets << targets.at(i);
    }
    limit.start(targets, statementGrowth(script),
                qMax(longestValue, qint64(script.size())));
    // A statement that could make more than the bound of what it reads
    // does not run at all.
    if (!limit.stringsWithinBound())
        return QScriptValue();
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
    default: {
        const QString text = value.toString();
        longestValue = qMax(longestValue, qint64(text.size()));
        return QScriptValue(text);
    }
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
