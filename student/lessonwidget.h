#ifndef STUDENT_LESSONWIDGET_H
#define STUDENT_LESSONWIDGET_H

#include <QFrame>
#include <QUrl>

class QTextBrowser;

// One lesson page: an HTML document read from the embedded lesson packs, a
// local file or a text handed in. The page's note-value markup is worded in
// the naming style set beforehand; links are reported, never followed inside
// the page.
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

    QTextBrowser *browser() const { return m_browser; }
    QSize sizeHint() const override;

public slots:
    void pagePrint();
    void zoomIn();
    void zoomOut();
    void zoomReset();

signals:
    void urlChanged(const QUrl &url);

private:
    QTextBrowser *m_browser;
    int m_noteValueNaming = 0;
    int m_zoomSteps = 0;
};

#endif // STUDENT_LESSONWIDGET_H
