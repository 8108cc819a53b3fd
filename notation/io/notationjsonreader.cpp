/*
 * Walks a tree of JSON objects with a stack of its own in place of recursion. Three parallel
 * vectors hold the open elements, their child arrays and the next child's index, and are pushed
 * and popped together. readTopElement starts the walk and readNextStartElement moves down and back
 * up. Attributes and text belong to the element entered last, so they must be read before its
 * children are visited.
 */
#include "notation/io/notationjsonreader.h"

#include "notation/io/notationjsonwriter.h"

#include <cmath>

namespace {
// Integers up to this size are exact in a JSON number.
constexpr double largestExactInteger = 9007199254740992.0;
// Precision of a fractional number's text.
constexpr int fractionDigits = 6;

bool isReservedMember(const QString &key)
{
    return key == NotationJsonMember::name || key == NotationJsonMember::children
        || key == NotationJsonMember::characters || key == NotationJsonMember::cdata;
}

// 3.0 gives "3" and 0.1234567 gives "0.123457". Whole numbers take their own path because six
// significant digits would turn 1234567 into "1.23457e+06"; the size limit also keeps the cast
// within qint64.
QString numberText(double value)
{
    if (std::isfinite(value) && std::trunc(value) == value
        && std::fabs(value) <= largestExactInteger)
        return QString::number(static_cast<qint64>(value));
    return QString::number(value, 'g', fractionDigits);
}
} // namespace

void TNotationJsonReader::enterElement(const QJsonObject &object, QString &name)
{
    name = object.value(NotationJsonMember::name).toString();
    m_current = object;
    m_attributeNames.clear();
    // QJsonObject returns its keys sorted, so attributes are numbered in that order and not in the
    // order they were written.
    const QStringList keys = object.keys();
    for (const QString &key : keys) {
        if (!isReservedMember(key))
            m_attributeNames.append(key);
    }
    m_open.append(object);
    m_children.append(object.value(NotationJsonMember::children).toArray());
    m_next.append(0);
    m_currentDepth = m_open.size();
}

void TNotationJsonReader::leaveCurrent()
{
    // A depth of 0 means the element is closed already. Without this test a second call, or one
    // after the search for children ended, would pop the parent.
    if (m_currentDepth > 0 && m_open.size() == m_currentDepth) {
        m_open.removeLast();
        m_children.removeLast();
        m_next.removeLast();
    }
    m_currentDepth = 0;
}

int TNotationJsonReader::attributeCount() { return m_attributeNames.size(); }

void TNotationJsonReader::attribute(int index, QString &name, QString &value)
{
    name = m_attributeNames.at(index);
    const QJsonValue member = m_current.value(name);
    switch (member.type()) {
    case QJsonValue::String:
        value = member.toString();
        break;
    case QJsonValue::Bool:
        value = member.toBool() ? QStringLiteral("yes") : QStringLiteral("no");
        break;
    case QJsonValue::Double:
        value = numberText(member.toDouble());
        break;
    default:
        value = QStringLiteral("Unexpected JSON type for attribute ") + name;
        break;
    }
}

QString TNotationJsonReader::readEndElement(const QString &name)
{
    // An unvisited child is an error and leaves the element open. An element whose children were
    // searched to the end is closed by then, so this check is passed over.
    if (m_currentDepth > 0 && m_open.size() == m_currentDepth) {
        const QJsonArray &children = m_children.last();
        const int next = m_next.last();
        if (next < children.size())
            return tr("Unexpected %1 sub element name %2")
                .arg(name, children.at(next).toObject().value(NotationJsonMember::name).toString());
    }
    leaveCurrent();
    return QString();
}

QString TNotationJsonReader::currentText(QLatin1String member)
{
    const QString text = m_current.value(member).toString();
    leaveCurrent();
    return text;
}

QString TNotationJsonReader::readCDATA() { return currentText(NotationJsonMember::cdata); }

QString TNotationJsonReader::readCharacters()
{
    return currentText(NotationJsonMember::characters);
}

bool TNotationJsonReader::readNextStartElement(QString &name)
{
    name.clear();
    if (m_open.isEmpty())
        return false;
    int &next = m_next.last();
    if (next < m_children.last().size()) {
        const QJsonObject child = m_children.last().at(next).toObject();
        // Advanced before enterElement, which appends to m_next and may move its storage, leaving
        // the reference dangling.
        ++next;
        enterElement(child, name);
        return true;
    }
    // With no child left, the name returned is that of the element being closed. A loop over the
    // children thus closes their parent by itself.
    name = m_open.last().value(NotationJsonMember::name).toString();
    m_open.removeLast();
    m_children.removeLast();
    m_next.removeLast();
    m_currentDepth = 0;
    return false;
}

QString TNotationJsonReader::readTopElement(const QString &name)
{
    m_open.clear();
    m_children.clear();
    m_next.clear();
    QString found;
    enterElement(m_top, found);
    if (found != name)
        return QStringLiteral("Top element is not %1, but '%2'").arg(name, found);
    return QString();
}

void TNotationJsonReader::skipCurrentElement() { leaveCurrent(); }
