/*
 * Offers the list's protected layout scheduling as a public slot.
 */
#include "admin/notation/listwidgetlayout.h"

TListWidgetLayout::TListWidgetLayout(QWidget *parent) : TListWidget(parent) {}

void TListWidgetLayout::forceLayout() { scheduleDelayedItemsLayout(); }
