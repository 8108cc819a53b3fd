#ifndef ADMIN_SYLLABUS_TOPICEDITORLIST_H
#define ADMIN_SYLLABUS_TOPICEDITORLIST_H

#include <QList>

class TListWidget;

// The list rules the topics and topic groups pages share.
namespace TopicEditorList {

// The values of the selected rows; the current row's value alone when it
// is above 0, something is selected and it is not among them.
QList<int> selection(const TListWidget &list);
// Whether the details are shown at once after the list made row current:
// it already is, or it lies outside the list (else making it current
// shows them through the selection handler).
bool showsDirectly(const TListWidget &list, int row);
// After a refused leave: no row selected or current, then the row of the
// value (or the first) made current again without showing its record, so
// the controls keep the refused edits. True when there was no such row to
// go back to and the details are to be shown.
bool reselect(TListWidget &list, int value);

} // namespace TopicEditorList

#endif // ADMIN_SYLLABUS_TOPICEDITORLIST_H
