#ifndef EDITORS_SELECTORS_SELECTORSIZING_H
#define EDITORS_SELECTORS_SELECTORSIZING_H

class QWidget;

// The selectors' size rule after a change of what they show: the widget
// takes its size hint unless its horizontal or vertical size policy is
// Fixed.
void adjustSizeUnlessFixed(QWidget *widget);

#endif // EDITORS_SELECTORS_SELECTORSIZING_H
