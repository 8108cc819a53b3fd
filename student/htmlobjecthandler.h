#ifndef STUDENT_HTMLOBJECTHANDLER_H
#define STUDENT_HTMLOBJECTHANDLER_H

#include "student/htmlobject.h"

#include <QObject>
#include <QTextObjectInterface>

class QTextEdit;
class TLessonWidget;

// The live objects of a lesson page: the page's object elements become
// records and markers, each placed record a widget that the text layout
// positions where its object character stands (on screen), or renders into
// the page (while printing).
class HtmlObjectHandler : public QObject, public QTextObjectInterface
{
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    // The character format's object type of the page objects.
    static constexpr int objectType = QTextFormat::UserObject + 1;

    explicit HtmlObjectHandler(QTextEdit *browser);

    // Drops the previous page's records; returns the text with the object
    // elements replaced by their markers.
    QString prepareObjects(const QString &html);
    // After the prepared text is set: every record of a positive size gets
    // its widget from the viewer and an object character in place of its
    // marker.
    void placeObjects(TLessonWidget *viewer);

    const HtmlObjectList &objects() const { return m_objects; }
    void setPrinting(bool printing) { m_printing = printing; }

    QSizeF intrinsicSize(QTextDocument *doc, int posInDocument,
                         const QTextFormat &format) override;
    void drawObject(QPainter *painter, const QRectF &rect, QTextDocument *doc,
                    int posInDocument, const QTextFormat &format) override;

public slots:
    void showObjects();

private:
    HtmlObject *objectAt(int position) const;
    void printObject(QPainter *painter, const QRectF &rect, QWidget *widget) const;

    QTextEdit *m_browser;
    HtmlObjectList m_objects;
    bool m_printing = false;
    bool m_showPending = false;
};

#endif // STUDENT_HTMLOBJECTHANDLER_H
