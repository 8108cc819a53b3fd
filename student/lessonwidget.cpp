#include "student/lessonwidget.h"

#include "core/base/filehelpers.h"
#include "core/formutilities.h"
#include "student/printdialog.h"
#include "theory/duration.h"

#include <QPrinter>
#include <QTextBrowser>
#include <QTextCodec>
#include <QVBoxLayout>

namespace {
constexpr QSize lessonWidgetSizeHint(10, 10);
// "qrc:/x" reads the resource ":/x"; "file:///x" the file "/x".
const QLatin1String lessonResourcePrefix("qrc:/");
constexpr int lessonResourceSchemeLength = 3;
const QLatin1String lessonFilePrefix("file:///");
constexpr int lessonFileSchemeLength = 8;
} // namespace

TLessonWidget::TLessonWidget(QWidget *parent) : QFrame(parent), m_browser(new QTextBrowser)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("lesson_widget"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *webWidget = new QWidget(this);
    webWidget->setObjectName(QStringLiteral("webWidget"));
    auto *webLayout = new QVBoxLayout(webWidget);
    webLayout->setContentsMargins(0, 0, 0, 0);
    m_browser->setObjectName(QStringLiteral("browser"));
    m_browser->setOpenLinks(false);
    m_browser->setFrameShape(QFrame::NoFrame);
    webLayout->addWidget(m_browser);
    layout->addWidget(webWidget);
    connect(m_browser, &QTextBrowser::anchorClicked, this, &openExternalUrl);
    connect(m_browser, &QTextBrowser::sourceChanged, this, &TLessonWidget::urlChanged);
}

void TLessonWidget::setSource(const QString &source)
{
    QByteArray bytes;
    if (source.startsWith(lessonResourcePrefix))
        bytes = readFileBytes(source.mid(lessonResourceSchemeLength));
    else if (source.startsWith(lessonFilePrefix))
        bytes = readFileBytes(source.mid(lessonFileSchemeLength));
    if (bytes.isEmpty()) {
        m_browser->setSource(QUrl(source));
        m_browser->setFocus(Qt::OtherFocusReason);
        return;
    }
    QTextCodec *codec = QTextCodec::codecForHtml(bytes, QTextCodec::codecForName("ISO-8859-1"));
    const QUrl url = QUrl::fromUserInput(source);
    // Relative names in the page (pictures, "../" files) resolve against it.
    m_browser->document()->setBaseUrl(url);
    m_browser->setHtml(expandDurationMarkup(codec->toUnicode(bytes), m_noteValueNaming));
    emit urlChanged(url);
}

void TLessonWidget::setHtml(const QString &html)
{
    m_browser->document()->setBaseUrl(QUrl());
    m_browser->setHtml(expandDurationMarkup(html, m_noteValueNaming));
    emit urlChanged(QUrl());
}

void TLessonWidget::setNoteValueNaming(int style)
{
    m_noteValueNaming = qMax(0, style);
}

QSize TLessonWidget::sizeHint() const
{
    return lessonWidgetSizeHint;
}

void TLessonWidget::pagePrint()
{
    QPrinter printer;
    TPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted)
        m_browser->print(&printer);
}

void TLessonWidget::zoomIn()
{
    m_browser->zoomIn();
    ++m_zoomSteps;
}

void TLessonWidget::zoomOut()
{
    m_browser->zoomOut();
    --m_zoomSteps;
}

void TLessonWidget::zoomReset()
{
    if (m_zoomSteps > 0)
        m_browser->zoomOut(m_zoomSteps);
    else if (m_zoomSteps < 0)
        m_browser->zoomIn(-m_zoomSteps);
    m_zoomSteps = 0;
}
