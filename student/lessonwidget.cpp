/*
 * Shows one HTML page in a text browser and lays live widgets over it. setSource and setHtml
 * decode or take the text and end in showPage, which rewrites the markup, fills the browser and
 * has the object handler place widgets for the page. createObjectWidget builds them, from a table
 * of makers or as a notation, as children of an overlay kept as large as the document. The naming
 * style is worked into a page while it is built, so it has to be set before the page. A page whose
 * bytes cannot be read here goes to the browser by address and skips showPage.
 */
#include "student/lessonwidget.h"

#include "core/base/boundedtextdocument.h"
#include "core/formutilities.h"
#include "drill/instruments/guitartab.h"
#include "notation/io/notationdocument.h"
#include "notation/model/notationpart.h"
#include "notation/view/notation.h"
#include "student/dchoinfowidget.h"
#include "student/dchoscarelinfowidget.h"
#include "student/dconinfowidget.h"
#include "student/dguisyminfowidget.h"
#include "student/dinskeyinfowidget.h"
#include "student/dinsknoinfowidget.h"
#include "student/dinsrecinfowidget.h"
#include "student/dpolrhyinfowidget.h"
#include "student/dscahomkeyinfowidget.h"
#include "student/dscainfowidget.h"
#include "student/dsyminfowidget.h"
#include "student/dterinfowidget.h"
#include "student/htmlobject.h"
#include "student/htmlobjecthandler.h"
#include "student/htmlplayblob.h"
#include "student/printdialog.h"
#include "student/textbrowser.h"
#include "student/vabspitinfowidget.h"
#include "student/vchoproinfowidget.h"
#include "theory/duration.h"

#include <QAbstractTextDocumentLayout>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMetaProperty>
#include <QPrinter>
#include <QScrollBar>
#include <QTextCodec>
#include <QVBoxLayout>

#include <functional>
#include <map>

Q_LOGGING_CATEGORY(lcLessonWidget, "lesson_widget")

namespace {
constexpr QSize lessonWidgetSizeHint(10, 10);
// "qrc:/x" reads the resource ":/x"; "file:///x" the file "/x", by the
// policy of its lesson folder.
const QLatin1String lessonResourcePrefix("qrc:/");
const QLatin1String lessonFilePrefix("file:///");

// A score file one folder up that the page's language lacks comes from the
// "en-US" folder beside it.
const QLatin1String fallbackLanguageCode("en-US");
const QString placeholderMusic = QStringLiteral("L1C");
constexpr int fullZoomPercent = 100;

// The only addresses handed to the desktop: web pages and mail.
const QStringList externalSchemes = {QStringLiteral("http"), QStringLiteral("https"),
                                     QStringLiteral("mailto")};

// Attributes that size and name the object, never properties.
const QStringList objectAttributes = {QStringLiteral("type"), QStringLiteral("width"),
                                      QStringLiteral("height")};

// The local path of a page's file: a resource path for "qrc", the local
// file for "file", nothing for any other scheme.
QString localPath(const QUrl &url)
{
    // QUrl::path() keeps its leading slash, so "qrc:/a/b.html" becomes ":/a/b.html", the form
    // QFile opens.
    if (url.scheme() == QLatin1String("qrc"))
        return QLatin1Char(':') + url.path();
    if (url.scheme() == QLatin1String("file"))
        return url.toLocalFile();
    return QString();
}

using InfoWidgetMaker = std::function<QWidget *(int nameStyle)>;

// For widgets whose constructor takes only a parent; the naming style is dropped. They start
// without a parent, and createObjectWidget puts them into the overlay.
template <typename Widget>
InfoWidgetMaker plainMaker()
{
    return [](int) -> QWidget * { return new Widget(nullptr); };
}

// For widgets that take the naming style. It is handed over once, at construction, so a style set
// later does not reach a widget already made.
template <typename Widget>
InfoWidgetMaker styledMaker()
{
    return [](int nameStyle) -> QWidget * { return new Widget(nameStyle, nullptr); };
}

const std::map<QString, InfoWidgetMaker> &infoWidgetMakers()
{
    // Built on the first call and kept for the life of the program. The keys are matched exactly,
    // case included, against an object's type. "notation" has no entry because it also needs the
    // object's data and the page's address, so createObjectWidget handles it first.
    static const std::map<QString, InfoWidgetMaker> makers = {
        {QStringLiteral("absolute_pitch_info"), plainMaker<TVAbsPitInfoWidget>()},
        {QStringLiteral("chord_info"), plainMaker<TDChoInfoWidget>()},
        {QStringLiteral("choscarel_info"), plainMaker<TDChoScaRelInfoWidget>()},
        {QStringLiteral("concept_info"), styledMaker<TDConInfoWidget>()},
        {QStringLiteral("guitar_symbol_info"), plainMaker<TDGuiSymInfoWidget>()},
        {QStringLiteral("guitar_tab"), plainMaker<TGuitarTab>()},
        {QStringLiteral("harmony_chords_info"), plainMaker<TVChoProInfoWidget>()},
        {QStringLiteral("inskey_info"), plainMaker<TDInsKeyInfoWidget>()},
        {QStringLiteral("inskno_info"), plainMaker<TDInsKnoInfoWidget>()},
        {QStringLiteral("insrec_info"), plainMaker<TDInsRecInfoWidget>()},
        {QStringLiteral("play_blob"), plainMaker<HtmlPlayBlob>()},
        {QStringLiteral("polrhy_info"), styledMaker<TDPolRhyInfoWidget>()},
        {QStringLiteral("scale_info"), plainMaker<TDScaInfoWidget>()},
        {QStringLiteral("scale_home_info"), plainMaker<TDScaHomKeyInfoWidget>()},
        {QStringLiteral("symbol_info"), styledMaker<TDSymInfoWidget>()},
        {QStringLiteral("term_info"), plainMaker<TDTerInfoWidget>()},
    };
    return makers;
}
} // namespace

TLessonWidget::TLessonWidget(QWidget *parent) : QFrame(parent), m_browser(new TextBrowser)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("lesson_widget"));
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setContentsMargins(0, 0, 0, 0);
    auto *webWidget = new QWidget(this);
    webWidget->setObjectName(QStringLiteral("webWidget"));
    auto *webLayout = new QVBoxLayout(webWidget);
    webLayout->setContentsMargins(0, 0, 0, 0);
    m_browser->setObjectName(QStringLiteral("browser"));
    // With this off a click changes no page; the browser only emits anchorClicked, and linkClicked
    // decides what happens.
    m_browser->setOpenLinks(false);
    m_browser->setFrameShape(QFrame::NoFrame);
    webLayout->addWidget(m_browser);
    layout->addWidget(webWidget);
    m_handler = new HtmlObjectHandler(m_browser);
    // A child of the viewport, not of the browser: QTextEdit scrolls by shifting its viewport's
    // contents, children included, and that carries the overlay and its widgets along with the
    // text.
    m_overlay = new QWidget(m_browser->viewport());
    m_overlay->setObjectName(QStringLiteral("overlay"));
    connect(m_browser, &QTextBrowser::anchorClicked, this, &TLessonWidget::linkClicked);
    connect(m_browser, &QTextBrowser::sourceChanged, this, &TLessonWidget::urlChanged);
    // Bound to the layout of the present document. setHtml refills that same document, so one
    // connection serves page after page; a replaced document would need a new one.
    connect(m_browser->document()->documentLayout(),
            &QAbstractTextDocumentLayout::documentSizeChanged, this,
            &TLessonWidget::documentSizeChanged);
}

void TLessonWidget::setSource(const QString &source)
{
    // Stays empty for any other prefix as well as for a file that yields nothing, so the one test
    // below covers both.
    QByteArray bytes;
    if (source.startsWith(lessonResourcePrefix) || source.startsWith(lessonFilePrefix)) {
        const QUrl page(source);
        bytes = TextBrowser::pagePolicy(page).readFile(page);
    }
    // On this path the browser loads the address itself, and its sourceChanged signal is what
    // raises urlChanged.
    if (bytes.isEmpty()) {
        m_browser->setSource(QUrl(source));
        m_browser->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The codec comes from a byte order mark or the charset the page declares. Without either,
    // ISO-8859-1 applies, where the single byte 0xE9 reads as "é"; a UTF-8 page therefore has to
    // declare itself.
    QTextCodec *codec = QTextCodec::codecForHtml(bytes, QTextCodec::codecForName("ISO-8859-1"));
    showPage(codec->toUnicode(bytes), source);
    // Filling the browser with setHtml raises no sourceChanged, so the signal is sent by hand.
    emit urlChanged(QUrl::fromUserInput(source));
    m_browser->setFocus(Qt::OtherFocusReason);
}

void TLessonWidget::setHtml(const QString &html)
{
    // A text handed in has no address, so relative names in it have nothing to resolve against.
    showPage(html, QString());
    emit urlChanged(QUrl());
    m_browser->setFocus(Qt::OtherFocusReason);
}

void TLessonWidget::showPage(const QString &html, const QString &documentUrl)
{
    // Durations are worded first, so the handler prepares its objects from the final text.
    const QString prepared = m_handler->prepareObjects(expandDurationMarkup(html, m_noteValueNaming));
    // Scrolling has shifted the overlay: 300 pixels down the page it sits at y = -300. Both bars
    // return to 0 and the overlay to the origin before the new page arrives, so that overlay and
    // document coordinates agree.
    m_browser->horizontalScrollBar()->setValue(0);
    m_browser->verticalScrollBar()->setValue(0);
    if (m_overlay) {
        m_overlay->move(0, 0);
        }
    QTextDocument *document = m_browser->document();
    document->setMetaInformation(QTextDocument::DocumentUrl, documentUrl);
    // Relative names in the page (pictures, "../" files) resolve against it.
    document->setBaseUrl(m_browser->documentUrl());
    m_browser->setHtml(TBoundedTextDocument::shownHtml(prepared));
    // setHtml clears the document's information; the objects and the
    // resources that load later read the page's address from it.
    document->setMetaInformation(QTextDocument::DocumentUrl, documentUrl);
    // Last, because the text must be in the document and its address restored:
    // createNotationObject resolves score names against that address.
    m_handler->placeObjects(this);
}

void TLessonWidget::setNoteValueNaming(int style)
{
    m_noteValueNaming = style == -1 ? 0 : style;
}

QWidget *TLessonWidget::createObjectWidget(const HtmlObject &object)
{
    QWidget *widget = nullptr;
    if (object.type == QLatin1String("notation")) {
        widget = createNotationObject(object.data, m_browser->documentUrl());
    } else {
        const auto &makers = infoWidgetMakers();
        const auto maker = makers.find(object.type);
        // An unknown type leaves before anything is allocated, so callers have to expect null.
        if (maker == makers.end())
            return nullptr;
        widget = maker->second(m_noteValueNaming);
    }
    // Properties are set while the widget has no parent. setParent then leaves it hidden, and
    // nothing here shows it. If the overlay is gone, the widget stays without a parent and belongs
    // to the caller.
    applyObjectProperties(widget, object);
    if (m_overlay)
        widget->setParent(m_overlay);
    return widget;
}

void TLessonWidget::applyObjectProperties(QWidget *widget, const HtmlObject &object)
{
    // The names and values of an object run in parallel: the value at index i belongs to the name
    // at index i, so both lists must have the same length.
    const QMetaObject *meta = widget->metaObject();
    for (int i = 0; i < object.names.size(); ++i) {
        const QString &name = object.names.at(i);
        if (objectAttributes.contains(name))
            continue;
        // Runs from the last property to the first, since a class's own properties follow the
        // inherited ones: a redeclared property wins over its base. The search ends at the first
        // match even if that one is read-only.
        for (int index = meta->propertyCount() - 1; index >= 0; --index) {
            const QMetaProperty property = meta->property(index);
            if (name.compare(QLatin1String(property.name()), Qt::CaseInsensitive) != 0)
                continue;
            // setProperty is case-sensitive and would create a dynamic property for an unknown
            // spelling. The attribute "tooltip" therefore has to be passed on as "toolTip", the
            // property's own name.
            if (property.isWritable())
                widget->setProperty(property.name(), object.values.at(i));
            break;
        }
    }
}

QWidget *TLessonWidget::createNotationObject(const QString &data, const QUrl &documentUrl) const
{
    auto *notation = new TNotation(nullptr);
    notation->setFrameShape(QFrame::NoFrame);
    notation->setViewMargin(0);
    // The placeholder gives the notation a part and some music from the start, so there is
    // something to show when no score is read.
    notation->addPart(-1)->setVoiceMusicString(placeholderMusic, notation, 0, 0, true);
    notation->relayout();
    QUrl address;
    QString path;
    // Without a valid page address the path stays empty and no file is read.
    if (documentUrl.isValid()) {
        address = documentUrl.resolved(QUrl(data));
        path = localPath(address);
        // The other folder is tried only when the name climbs to a parent folder, the file is
        // missing, and the path does not already contain the fallback language; a page in that
        // language would gain nothing from it.
        if (TextBrowser::refersToParentFolder(data) && !path.contains(fallbackLanguageCode)
            && !QFileInfo::exists(path)) {
            address = TextBrowser::fallbackUrl(documentUrl, data);
            path = localPath(address);
        }
    }
    // The page names the score: only a file of its lesson folder is read,
    // and a compressed score only up to the bound of a stored one.
    const QByteArray bytes = TNotationDocument::uncompressedData(
        path.isEmpty() ? QByteArray() : TextBrowser::pagePolicy(documentUrl).readFile(address));
    // Scores can carry the same duration markup as pages, so it is worded in the same style before
    // the score is parsed.
    if (!bytes.isEmpty())
        TNotationDocument::loadScoreData(*notation, expandDurationMarkupUtf8(bytes,
                                                                             m_noteValueNaming));
    notation->deleteBarChordWidgets();
    // The test is on the path, not on the bytes: a named score that could not be read is set to
    // 100 percent too, while without a path the notation keeps its own zoom.
    if (!QFileInfo(path).fileName().isEmpty())
        notation->setZoom(fullZoomPercent);
    return notation;
}

// Asks for next to nothing, which leaves the widget's size to the layout around it.
QSize TLessonWidget::sizeHint() const
{
    return lessonWidgetSizeHint;
}

// Child widgets are clipped to their parent, so an overlay smaller than the document would cut off
// objects further down the page.
void TLessonWidget::documentSizeChanged(const QSizeF &newSize)
{
    if (m_overlay)
        m_overlay->resize(newSize.toSize());
}

// An address with another scheme or none, such as a link from one lesson page to another, is only
// logged.
void TLessonWidget::linkClicked(const QUrl &url)
{
    if (externalSchemes.contains(url.scheme(), Qt::CaseInsensitive))
        openExternalUrl(url);
    else
        qCWarning(lcLessonWidget).noquote() << "Not opening the link" << url.toString();
}

void TLessonWidget::pagePrint()
{
    QPrinter printer;
    TPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted)
        printPage(&printer);
}

// The flag brackets a single blocking print call. A return added between the two would leave the
// handler in its printing state.
void TLessonWidget::printPage(QPrinter *printer)
{
    m_handler->setPrinting(true);
    m_browser->print(printer);
    m_handler->setPrinting(false);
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

// QTextEdit offers no zoom level to ask for, so the net steps are counted: three steps in and one
// out leave 2, which zoomOut(2) takes back. Zooming the browser directly, past zoomIn and zoomOut,
// would upset the count.
void TLessonWidget::zoomReset()
{
    if (m_zoomSteps > 0)
        m_browser->zoomOut(m_zoomSteps);
    else if (m_zoomSteps < 0)
        m_browser->zoomIn(-m_zoomSteps);
    m_zoomSteps = 0;
}
