/*
 * Builds the exception's message and code; one made from a task result carries GeneralFailure.
 */
#include "exchange/xmlerror.h"

#include "core/base/taskresult.h"

EXmlError::EXmlError(const QString &message, int code)
    : m_message(message),
      m_code(code)
{
}

EXmlError::EXmlError(const QString &context, const TTaskResult &result)
    : m_message(context + QLatin1Char('\n') + result.message()),
      m_code(GeneralFailure)
{
}
