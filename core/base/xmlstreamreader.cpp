#include "core/base/xmlstreamreader.h"

TXmlStreamReader::TXmlStreamReader(const QString &text)
    : m_reader(text)
{
}

bool TXmlStreamReader::readNextChild()
{
    while (!hasError() && !m_reader.atEnd()) {
        switch (m_reader.readNext()) {
        case QXmlStreamReader::StartElement:
            m_path.append(m_reader.name().toString());
            return true;
        case QXmlStreamReader::EndElement:
            if (!m_path.isEmpty())
                m_path.removeLast();
            return false;
        default:
            break;
        }
    }
    return false;
}

QString TXmlStreamReader::name() const
{
    return m_reader.name().toString();
}

QString TXmlStreamReader::elementText()
{
    const QString text = m_reader.readElementText(QXmlStreamReader::IncludeChildElements);
    if (!m_path.isEmpty())
        m_path.removeLast();
    return text;
}

int TXmlStreamReader::intAttribute(const QString &attribute, int minimum, int maximum)
{
    const QString text = m_reader.attributes().value(attribute).toString();
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok) {
        raiseError(tr("Invalid number '%1' in attribute %2.").arg(text, attribute));
        return minimum;
    }
    if (value < minimum || value > maximum)
        raiseError(tr("Attribute %1 value %2 is outside the allowed range %3 to %4.")
                       .arg(attribute)
                       .arg(value)
                       .arg(minimum)
                       .arg(maximum));
    return value;
}

void TXmlStreamReader::raiseError(const QString &message)
{
    if (!m_message.isEmpty())
        return;
    m_message = message;
    m_line = m_reader.lineNumber();
    m_column = m_reader.columnNumber();
    m_context = m_path.join(QLatin1Char('/'));
}

bool TXmlStreamReader::hasError() const
{
    return !m_message.isEmpty() || m_reader.hasError();
}

QString TXmlStreamReader::errorText() const
{
    if (m_message.isEmpty() && !m_reader.hasError())
        return QString();
    const bool own = !m_message.isEmpty();
    return tr("%1\nLine %2, column %3, context %4.")
        .arg(own ? m_message : m_reader.errorString())
        .arg(own ? m_line : m_reader.lineNumber())
        .arg(own ? m_column : m_reader.columnNumber())
        .arg(own ? m_context : m_path.join(QLatin1Char('/')));
}
