#ifndef STUDENT_LESSONWIDGET_H
#define STUDENT_LESSONWIDGET_H

#include "student/htmlobjecthandler.h"
#include "student/textbrowser.h"

#include <QFrame>
#include <QPointer>
#include <QUrl>

class QPrinter;

// One lesson page: an HTML document read from the embedded lesson packs, a
// local file or a text handed in. The page's note-value markup is worded in
// the naming style set beforehand; its object elements become live widgets
// (notation examples, play buttons, guitar tablature, info panels) that sit
// in the text flow and scroll with it. Links are reported, never followed
// inside the page: web and mail addresses open in the desktop's handler.
class TLessonWidget : public QFrame
{
    Q_OBJECT

public:
    explicit TLessonWidget(QWidget *parent);

    // "qrc:/<resource path>", "file:///<path>" or any other URL, which the
    // browser loads itself.
    void setSource(const QString &source);
    void setHtml(const QString &html);
    // -1 counts as 0; used by the next page shown.
    void setNoteValueNaming(int style);
    int noteValueNaming() const { return m_noteValueNaming; }

    // The widget an object element of the page asks for, its attributes
    // applied, in the overlay; null for a type this viewer does not know.
    QWidget *createObjectWidget(const HtmlObject &object);
    // Each attribute sets the writable property of the same name, compared
    // without regard to case; "type", "width" and "height" are skipped.
    static void applyObjectProperties(QWidget *widget, const HtmlObject &object);

    TextBrowser *browser() const { return m_browser; }
    HtmlObjectHandler *objectHandler() const { return m_handler; }
    // The parent of the page's object widgets, as large as the document.
    QWidget *overlay() const { return m_overlay; }
    QSize sizeHint() const override;
    // The page with its object widgets as the print dialog's printer
    // receives it: a widget wider than the page less a margin shrinks to fit.
    void printPage(QPrinter *printer);

public slots:
    void pagePrint();
    void zoomIn();
    void zoomOut();
    void zoomReset();

signals:
    void urlChanged(const QUrl &url);

private slots:
    void documentSizeChanged(const QSizeF &newSize);
    void linkClicked(const QUrl &url);

private:
    void showPage(const QString &html, const QString &documentUrl);
    QWidget *createNotationObject(const QString &data, const QUrl &documentUrl) const;

    TextBrowser *m_browser;
    QPointer<HtmlObjectHandler> m_handler;
    QPointer<QWidget> m_overlay;
    int m_noteValueNaming = 0;
    int m_zoomSteps = 0;
};

#endif // STUDENT_LESSONWIDGET_H
