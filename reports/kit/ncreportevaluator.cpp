#include "reports/kit/ncreportevaluator.h"

#include <QCoreApplication>
#include <QDateTime>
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

    void start()
    {
        m_steps = 0;
        m_clock.start(int(NCReportEvaluator::MostMilliseconds));
    }
    void stop() { m_clock.stop(); }

    bool exceeded() const { return m_exceeded; }
    static QString message()
    {
        return tr("An expression ran past its limit of %1 steps or %2 ms.")
            .arg(NCReportEvaluator::MostSteps)
            .arg(NCReportEvaluator::MostMilliseconds);
    }

    // Asked again at every later statement: a script may catch the abort.
    void positionChange(qint64, int, int) override
    {
        if (++m_steps > NCReportEvaluator::MostSteps || m_exceeded)
            exceed();
    }

private:
    static constexpr int eventsIntervalMs = 100;

    void exceed()
    {
        m_exceeded = true;
        engine()->abortEvaluation(QScriptValue(message()));
    }

    QTimer m_clock;
    qint64 m_steps = 0;
    bool m_exceeded = false;
};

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
    }

    QScriptValue scriptValue(const QVariant &value);
    // The script's value, or an invalid value when the limit stopped this
    // or an earlier script.
    QScriptValue evaluate(const QString &script);

    QScriptEngine engine;
    QScriptValue row;
    QScriptValue totals;
    // Destroyed before the engine, from which it takes itself off.
    EvaluationLimit limit{&engine};
};

QScriptValue NCReportEvaluator::Engine::evaluate(const QString &script)
{
    if (limit.exceeded())
        return QScriptValue();
    limit.start();
    const QScriptValue value = engine.evaluate(script);
    limit.stop();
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
    const QScriptValue value = m_engine->evaluate(script);
    if (!value.isValid()) {
        engine.clearExceptions();
        result = EvaluationLimit::message();
        return false;
    }
    if (engine.hasUncaughtException()) {
        result = value.toString();
        engine.clearExceptions();
        return false;
    }
    result = value.isUndefined() ? QString() : value.toString();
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
