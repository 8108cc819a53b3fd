/*
 * Closes a widget's top-level window through its QWindow; false without one.
 */
#include "support/windowmanagerclose.h"

#include <QWidget>
#include <QWindow>

bool closeAsWindowManager(QWidget *window)
{
    QWindow *handle = window ? window->window()->windowHandle() : nullptr;
    return handle && handle->close();
}
