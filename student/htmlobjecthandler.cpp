#include "student/htmlobjecthandler.h"

#include "student/lessonwidget.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPixmap>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

namespace {
// Widgets are shown after the layout that placed them has painted.
constexpr int showDelayMs = 10;
// What a printed object leaves free of the page's width.
constexpr qreal printWidthReserve = 50.0;
} // namespace

HtmlObjectHandler::HtmlObjectHandler(QTextEdit *browser) : QObject(browser), m_browser(browser)
{
    browser->document()->documentLayout()->registerHandler(objectType, this);
}

QString HtmlObjectHandler::prepareObjects(const QString &html)
{
    m_objects.clear();
    return HtmlObject::replaceElements(html, m_objects);
}

void HtmlObjectHandler::placeObjects(TLessonWidget *viewer)
{
    QTextDocument *document = m_browser->document();
    QTextCharFormat objectFormat;
    objectFormat.setObjectType(objectType);
    for (size_t index = 0; index < m_objects.size(); ++index) {
        HtmlObject &object = *m_objects[index];
        if (object.width <= 0 || object.height <= 0)
            continue;
        QTextCursor cursor = document->find(HtmlObject::markerText(int(index)));
        if (cursor.isNull())
            continue;
        if (QWidget *widget = viewer->createObjectWidget(object)) {
            widget->setFixedSize(object.width, object.height);
            widget->hide();
            object.widget = widget;
        }
        cursor.removeSelectedText();
        object.position = cursor.position();
        cursor.insertText(QString(QChar::ObjectReplacementCharacter), objectFormat);
    }
}

HtmlObject *HtmlObjectHandler::objectAt(int position) const
{
    for (const auto &object : m_objects) {
        if (object->position == position)
            return object.get();
    }
    return nullptr;
}

QSizeF HtmlObjectHandler::intrinsicSize(QTextDocument * /*doc*/, int posInDocument,
                                        const QTextFormat & /*format*/)
{
    const HtmlObject *object = objectAt(posInDocument);
    if (object == nullptr)
        return QSizeF(-1, -1);
    return QSizeF(object->width, object->height);
}

void HtmlObjectHandler::drawObject(QPainter *painter, const QRectF &rect, QTextDocument * /*doc*/,
                                   int posInDocument, const QTextFormat & /*format*/)
{
    HtmlObject *object = objectAt(posInDocument);
    if (object == nullptr)
        return;
    if (m_printing) {
        if (object->widget)
            printObject(painter, rect, object->widget);
        return;
    }
    const QRect placed = rect.toRect();
    if (!object->widget || placed == object->geometry)
        return;
    object->geometry = placed;
    object->widget->setGeometry(placed);
    object->show = true;
    if (!m_showPending) {
        m_showPending = true;
        QTimer::singleShot(showDelayMs, this, &HtmlObjectHandler::showObjects);
    }
}

// The widget (background and children) is drawn into a picture of its own
// size first, which the page then shows, shrunk when it is wider than the
// page less the reserve: the page receives the widget's area alone, and a
// shrunk widget keeps the detail of its full size.
void HtmlObjectHandler::printObject(QPainter *painter, const QRectF &rect, QWidget *widget) const
{
    const QPixmap picture = widget->grab();
    QRectF target(rect.topLeft(), QSizeF(widget->size()));
    const qreal printable = painter->clipBoundingRect().width() - printWidthReserve;
    if (widget->width() > printable && printable > 0)
        target.setSize(target.size() * (printable / widget->width()));
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawPixmap(target, picture, QRectF(picture.rect()));
    painter->restore();
}

void HtmlObjectHandler::showObjects()
{
    for (const auto &object : m_objects) {
        if (object->show && object->widget) {
            object->widget->show();
            object->show = false;
        }
    }
    m_showPending = false;
}
