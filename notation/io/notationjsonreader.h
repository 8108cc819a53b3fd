#ifndef NOTATION_IO_NOTATIONJSONREADER_H
#define NOTATION_IO_NOTATIONJSONREADER_H

#include "notation/model/notationreader.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>
#include <QVector>

// Reads the element tree TNotationJsonWriter makes, walking it as the XML
// reader walks a document: an element entered stays open until a search
// for its next child finds none, or until its end or text is read.
class TNotationJsonReader : public INotationReader
{
    Q_DECLARE_TR_FUNCTIONS(TNotationJsonReader)

public:
    explicit TNotationJsonReader(const QJsonObject &top)
        : m_top(top)
    {
    }

    int attributeCount() override;
    // Booleans read as "yes" or "no", integers as their full decimal text.
    void attribute(int index, QString &name, QString &value) override;
    QString readEndElement(const QString &name) override;
    QString readCDATA() override;
    QString readCharacters() override;
    bool readNextStartElement(QString &name) override;
    QString readTopElement(const QString &name) override;
    void skipCurrentElement() override;

private:
    void enterElement(const QJsonObject &object, QString &name);
    // Closes the current element when it is still the innermost open one.
    void leaveCurrent();
    QString currentText(QLatin1String member);

    QJsonObject m_top;
    QJsonObject m_current;
    QStringList m_attributeNames;
    // The open elements, innermost last, with their children and the index
    // of the next child to visit.
    QVector<QJsonObject> m_open;
    QVector<QJsonArray> m_children;
    QVector<int> m_next;
    // The depth of the current element while it is open, else 0.
    int m_currentDepth = 0;
};

#endif // NOTATION_IO_NOTATIONJSONREADER_H
