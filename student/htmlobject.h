#ifndef STUDENT_HTMLOBJECT_H
#define STUDENT_HTMLOBJECT_H

#include <QPointer>
#include <QRect>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <vector>

class HtmlObject;
using HtmlObjectList = std::vector<std::unique_ptr<HtmlObject>>;

// One object element of a lesson page: the widget it asks for ("type", its
// "data", its "width" and "height") and the further attributes, which become
// the widget's properties. Destroying the record schedules its widget for
// deletion.
class HtmlObject
{
    Q_DISABLE_COPY(HtmlObject)

public:
    HtmlObject() = default;
    ~HtmlObject();

    // The text between "<object " and "</object>", white space simplified.
    // False when it holds nothing at all.
    bool parse(const QString &text);

    // The page text with every complete object element replaced by its
    // marker (markerText of its index in records), or by nothing when the
    // element holds nothing; the records are appended in page order.
    static QString replaceElements(const QString &html, HtmlObjectList &records);
    static QString markerText(int index);

    // The attributes that become properties, in the reverse of page order.
    QStringList names;
    QStringList values;
    QRect geometry;
    // The document position of the character that stands for the object.
    int position = 0;
    bool show = false;
    QPointer<QWidget> widget;
    QString type;
    QString data;
    int height = 0;
    int width = 0;
};

#endif // STUDENT_HTMLOBJECT_H
