#include "reports/kit/ncreportevaluator.h"

#include <QDateTime>
#include <QScriptEngine>

class NCReportEvaluator::Engine
{
public:
    Engine()
    {
        row = engine.newObject();
        engine.globalObject().setProperty(QStringLiteral("D"), row);
        engine.globalObject().setProperty(QStringLiteral("P"), engine.newObject());
    }

    QScriptValue scriptValue(const QVariant &value);

    QScriptEngine engine;
    QScriptValue row;
};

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
    const QScriptValue value = engine.evaluate(script);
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
    QScriptEngine &engine = m_engine->engine;
    const bool undefined = engine.evaluate(script).isUndefined();
    engine.clearExceptions();
    return undefined;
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

void NCReportEvaluator::setPage(int page, int pageCount)
{
    QScriptValue global = m_engine->engine.globalObject();
    global.setProperty(QStringLiteral("PAGE"), page);
    global.setProperty(QStringLiteral("PAGES"), pageCount);
}
