#ifndef CORE_BASE_XMLSTREAMREADER_H
#define CORE_BASE_XMLSTREAMREADER_H

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

// A reader of an XML text that walks it element by element and keeps the
// first error raised, with the line, the column and the path of elements
// where it stood. The readers of stored XML report its error text.
class TXmlStreamReader
{
    Q_DECLARE_TR_FUNCTIONS(TXmlStreamReader)
    Q_DISABLE_COPY(TXmlStreamReader)

public:
    explicit TXmlStreamReader(const QString &text);

    // Moves to the next start element inside the current element (the top
    // element at the start); false at the current element's end, at the
    // end of the text and once an error stands.
    bool readNextChild();
    // The name of the element the reader stands on.
    QString name() const;
    // The text of the current element, which it then leaves.
    QString elementText();

    // The attribute as an integer between minimum and maximum. A missing or
    // non-numeric attribute raises an error and gives the minimum; a number
    // outside the range raises an error and is given as it is.
    int intAttribute(const QString &attribute, int minimum, int maximum);

    // Only the first error raised is kept.
    void raiseError(const QString &message);
    bool hasError() const;
    // The error's message, line, column and element path; empty without one.
    QString errorText() const;

private:
    QXmlStreamReader m_reader;
    QStringList m_path;
    QString m_message;
    qint64 m_line = 0;
    qint64 m_column = 0;
    QString m_context;
};

#endif // CORE_BASE_XMLSTREAMREADER_H
