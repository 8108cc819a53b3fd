#ifndef STUDENT_RESULTPAGEWIDGETS_H
#define STUDENT_RESULTPAGEWIDGETS_H

class QLabel;
class QWidget;
class TLabelWidget;
class TNotation;

// The widgets the result page and its stacked pages build alike, named for
// the page's style sheet and the tests.

// A frameless picture of fixed size (a tick or a cross).
TLabelWidget *makeResultIcon(const char *objectName, QWidget *parent);
// A label of wrapped text.
QLabel *makeResultLabel(const char *objectName, QWidget *parent);
// A frameless notation.
TNotation *makeResultNotation(const char *objectName, QWidget *parent);

#endif // STUDENT_RESULTPAGEWIDGETS_H
